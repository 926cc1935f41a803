/*
 * Writes an area's history as marked-up text. warHistoryText walks the entries in order and sends
 * each one to rewardLine or mainLine, gathering the two kinds apart so that rewards come last
 * wherever they stood. The reader's family and union names decide which wording a line gets and
 * whether it tells soldier counts. Some line templates are literals here and others come from the
 * string table, so the arguments passed must fit both.
 */
#include "territory/model/war_history.h"

#include <cstdlib>

#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/strings/string_manager.h"
#include "ui/text/format.h"
#include "ui/text/markup.h"

namespace zelk {
namespace {

using Type = CITYWAR_HISTORY_TYPE;
constexpr std::string_view Y = "[FFFF00]";

// Adds the prefix common to these keys: T("WIN") looks up CITYWAR_WIN.
std::string T(std::string_view name) {
    return StringManager::Instance().GetStringData("CITYWAR_" + std::string(name));
}

// The lines that a reward entry adds; none for a reward of another kind.
std::string rewardLine(const CITYWAR_HISTORY_DATA& entry) {
    const std::string R = ConstFunctions::GetStringWith3Dot(entry.RewardValue_);
    // warHistoryText sends two types here, so whatever is not an area reward gets the lucky box
    // title.
    const std::string_view title = entry.Type_ == Type::CWHT_AREA_REWARD ? "AREA_REWARD" : "LUCKY_BOX_REWARD";
    switch (entry.RewardType_) {
        case REWARD_TYPE::CW_SOLDIER:
            return ui::format("{0} : {1} {2:N0}{3}\n", T(title), T("SOLDIER"), R, T("SOLDIER_NUM"));
        case REWARD_TYPE::CHIP: return ui::format("{0} : {1:N0}{2}\n", T(title), R, T("CHIP"));
        case REWARD_TYPE::CW_CITYGOLD:
            // City gold is told for a lucky box only; as an area reward it adds no line.
            if (entry.Type_ == Type::CWHT_AREA_REWARD) return {};
            return ui::format("{0} : {1} {2:N0}\n", T(title), T("CITYGOLD"), R);
        default: return {};
    }
}

std::string mainLine(const CITYWAR_HISTORY_DATA& entry, const WarNames& names) {
    // Families name themselves: their names are told apart as they are, and shown as they are, never as colours.
    const std::string raw1 = entry.FamliyName1_;
    // The raw names serve the comparisons with WarNames, the escaped ones the output. Comparing an
    // escaped name could miss the reader's own family if its name holds markup characters.
    const std::string raw2 = entry.FamliyName2_;
    const std::string F1 = ui::escapeMarkup(raw1);
    const std::string F2 = ui::escapeMarkup(raw2);
    const int32_t S1 = entry.Soldier1_;
    const int32_t S2 = entry.Soldier2_;
    switch (entry.Type_) {
        case Type::CWHT_AREA_WAR_START:
            // The attacker's soldier count is told only if the reader's family is one of the two
            // sides; being in the union is not enough.
            if (names.isFamily(raw1) || names.isFamily(raw2)) {
                return ui::format("{0}{1} [FFFFFF] {2} : {3:N0}{4}\n", Y, F1, T("ATTACK_START"), S1, T("SOLDIER_NUM"));
            }
            return ui::format("{0}{1} [FFFFFF] {2}\n", Y, F1, T("ATTACK_START"));
        case Type::CWHT_AREA_WAR_RESULT:
            if (names.isFamily(raw1) || names.isFamily(raw2)) {
                // The winner is the first family when WinFamily_ is 1 and the second for any other
                // value.
                return ui::format("{0} : {1}{2} [FFFFFF]{3:N0} VS {4}{5} [FFFFFF]{6:N0}\n  {7}{8} [FFFFFF]{9}.\n",
                                  T("BATTLE_RESULT"), Y, F1, S1, Y, F2, S2, Y, entry.WinFamily_ == 1 ? F1 : F2,
                                  T("WIN"));
            }
            if (entry.WinFamily_ == 1) {
                return ui::format("{0} : {1}{2} [FFFFFF] VS {3}{4} [FFFFFF]\n  {5}{6} [FFFFFF]{7}.\n",
                                  T("BATTLE_RESULT"), Y, F1, Y, F2, Y, F1, T("WIN"));
            }
            return ui::format("{0} : {1}{2} [FFFFFF]VS {3}{4}[FFFFFF]\n  {5}{6} [FFFFFF]{7}.\n", T("BATTLE_RESULT"), Y,
                              F1, Y, F2, Y, F2, T("WIN"));
        case Type::CWHT_AREA_OWNER_CHANGE:
            // An empty first name means that no family holds the area now, so the public owner
            // text stands in for a name.
            if (raw1.empty()) return ui::format("{0} : {1}\n", T("OWNER_CHANGE"), T("OWNER_CHANGE_PUBLIC"));
            return ui::format("{0} : {1}{2}[FFFFFF]\n", T("OWNER_CHANGE"), Y, F1);
        case Type::CWHT_MOVE_FROM_SOLDIER:
        case Type::CWHT_MOVE_TO_SOLDIER: {
            // A move from somewhere brings soldiers in, a move to somewhere takes them out. This
            // one flag picks the titles for the own family and for the union, and the template.
            const bool in = entry.Type_ == Type::CWHT_MOVE_FROM_SOLDIER;
            const std::string_view own = in ? "SOLDIER_INPUT" : "SOLDIER_MOVE_TO";
            const std::string_view allied = in ? "UNION_SOLDIER_MOVE_IN" : "UNION_SOLDIER_MOVE_OUT";
            // Both templates get the same five arguments, the unit last. The outgoing one is a
            // string table entry, so a change to the argument order must be matched there.
            const std::string counted = in ? std::string("{0} : {1}{2} [FFFFFF]{3:N0}{4}\n") : T("HISTORY_MEN");
            const std::string unit = T("SOLDIER_NUM");
            if (names.isFamily(raw1)) return ui::format(counted, T(own), Y, F1, S1, unit);
            if (names.isUnion(raw1)) return ui::format(counted, T(allied), Y, F1, S1, unit);
            // A family that is neither the reader's nor the union's is named without its count,
            // under the same title as the own family.
            return ui::format("{0} : {1}{2}[FFFFFF]\n", T(own), Y, F1);
        }
        case Type::CWHT_RETURN_SOLDIER_MIN:
            if (names.isFamily(raw1) || names.isUnion(raw1)) {
                return ui::format(T("HISTORY_MEN"), T("RETURN_LOW_THAN_MIN_SOLDIER"), Y, F1, S1);
            }
            return ui::format("{0} : {1}{2}[FFFFFF]\n", T("RETURN_LOW_THAN_MIN_SOLDIER"), Y, F1);
        case Type::CWHT_RETURN_TO_UNION_NO_WAR:
            // The title depends on the own family alone: any other name, even one that is not the
            // reader's union, gets the union wording.
            return ui::format(T("HISTORY_MEN"), T(names.isFamily(raw1) ? "SOLDIER_MOVE_TO" : "UNION_SOLDIER_MOVE_OUT"),
                              Y, F1, S1);
        case Type::CWHT_RETURN_FROM_UNION_NO_WAR:
            return ui::format(T("HISTORY_MEN"), T(names.isFamily(raw1) ? "SOLDIER_INPUT" : "UNION_SOLDIER_MOVE_IN"), Y,
                              F1, S1);
        case Type::CWHT_RETURN_FROM_UNION_AFTER_WAR: {
            // The entry may carry its family in either slot. If the first name is empty, the
            // second name and its count are used together, and the family test below makes the
            // same choice.
            const std::string& N = raw1.empty() ? F2 : F1;
            const int32_t C = raw1.empty() ? S2 : S1;
            if (names.isFamily(raw1.empty() ? raw2 : raw1)) {
                return ui::format(T("HISTORY_MEN_PLAIN"), T("SOLDIER_OUT_AFTER_BATTLE"), Y, N, C);
            }
            return ui::format("{0} : {1}{2}[FFFFFF]\n", T("UNION_OUT_AFTER_BATTLE"), Y, N);
        }
        case Type::CWHT_RANDOM_LUCKY: {
            // Widened to 64 bits before the subtraction, so that two counts far apart cannot
            // overflow.
            const int64_t D = std::llabs(int64_t{S2} - S1);
            // A start of zero has no percentage, so it gets the template without a rate, and the
            // division below never sees a zero.
            if (S1 == 0) return ui::format(T("HISTORY_LUCK"), T("RANDOM_LUCK"), T("SOLDIER_INCREASE"), D);
            // The change as a percentage of the old count, cut to a whole number: from 200 to 150
            // soldiers D is 50 and P is 25, told as a decrease. A negative start gives 0.
            const int P = S1 < 0 ? 0 : static_cast<int>(static_cast<float>(D) / static_cast<float>(S1) * 100.0f);
            return ui::format(T("HISTORY_LUCK_RATE"), T("RANDOM_LUCK"),
                              T(S2 > S1 ? "SOLDIER_INCREASE" : "SOLDIER_DECREASE"), D, P);
        }
        default: return {};
    }
}

}  // namespace

std::string warHistoryText(const SC_CW_RST_HISTORY& history, const WarNames& names) {
    std::string text = ui::format("[{0} {1}{2}]\n", StringManager::Instance().GetStringCWData(history.AreaIndex_),
                                  history.Turn_, T("TURN"));
    std::string main;
    std::string rewards;
    for (const CITYWAR_HISTORY_DATA& entry : history.History_) {
        const auto type = static_cast<uint8_t>(entry.Type_);
        // The first type outside 1 to 12 ends the history: entries behind it are not read, even if
        // their types are valid.
        if (type < 1 || type > 12) break;
        if (entry.Type_ == Type::CWHT_AREA_REWARD || entry.Type_ == Type::CWHT_RANDOM_LUCKY_AFTER_TURN) {
            rewards += rewardLine(entry);
        } else {
            main += mainLine(entry, names);
        }
    }
    return text + main + rewards;
}

}  // namespace zelk
