/*
 * Tests the mailbox: system and user mail in ordered lists, player messages with their stored read
 * marks, the price of sending, and the reply that deletes a mail. A mail is held in the full list
 * and in one of two lists by kind, and adding or deleting must keep these in step. Most tests call
 * the manager directly; the last sends a serialized packet through the client, so that balance,
 * signal and lists are checked together.
 */
#include "social/mail_info_manager.h"

#include <gmock/gmock.h>

#include "foundation/app_signals.h"
#include "foundation/enums/reward_type.h"
#include "foundation/foundation_fixture.h"
#include "foundation/user_info_manager.h"
#include "platform/preferences.h"
#include "support/client_routes.h"

namespace zelk::test {
namespace {

using testing::ElementsAre;

MAIL_DATA mail(int64_t seq, MAIL_TYPE type = MAIL_TYPE::TEXT_SYSTEM) {
    return {.Type_ = type, .Seq_ = seq};
}

std::vector<int64_t> seqs(const std::vector<MAIL_DATA>& list) {
    std::vector<int64_t> shown;
    for (const MAIL_DATA& each : list) shown.push_back(each.Seq_);
    return shown;
}

USER_MESSAGE_DATA message(int64_t seq) {
    return {.Seq_ = seq, .FromUserName_ = "sender", .Message_ = "hi"};
}

class Mailbox : public WithFoundation {
protected:
    ~Mailbox() override { destroySingletons(); }
    static MailInfoManager& box() { return MailInfoManager::Instance(); }
    static void page(std::vector<MAIL_DATA> mails, int count) {
        SC_RST_MAIL_LIST record{.Count_ = static_cast<uint8_t>(count)};
        std::ranges::copy(mails, record.Mail_.begin());
        box().AddMail(record);
    }
};

TEST_F(Mailbox, PagesGoToTheFrontAndEachKindKeepsTheSameOrder) {
    // The count of 3 rules, not the filled slots, so mail 9 is not taken. Each mail goes to the
    // front: 1, 2, 3 are held as 3, 2, 1, and the next page puts 5, 4 before them.
    page({mail(1), mail(2, MAIL_TYPE::PRESENT_SYSTEM), mail(3), mail(9)}, 3);
    page({mail(4, MAIL_TYPE::FAMILY_SALARY), mail(5, MAIL_TYPE::TEXT_FROM_USER)}, 2);
    EXPECT_THAT(seqs(box().MailList_), ElementsAre(5, 4, 3, 2, 1));
    EXPECT_THAT(seqs(box().MailList_MAIL), ElementsAre(5, 3, 1));
    EXPECT_THAT(seqs(box().MailList_ETC), ElementsAre(4, 2));

    SC_RST_MAIL_LIST again{.Count_ = 1};
    again.Mail_[0] = mail(3);
    // AddMail answers false when the mail was already held. Listed again, 3 keeps its place,
    // whereas the pushed 1 moves to the front.
    EXPECT_FALSE(box().AddMail(again));
    EXPECT_FALSE(box().AddMail(SC_MAIL_ADD{.Mail_ = mail(1)})) << "a pushed copy replaces the held one";
    EXPECT_THAT(seqs(box().MailList_), ElementsAre(1, 5, 4, 3, 2));
    EXPECT_TRUE(box().AddMail(SC_MAIL_ADD{.Mail_ = mail(6, MAIL_TYPE::PRESENT_FROM_USER)}));
    EXPECT_THAT(seqs(box().MailList_ETC), ElementsAre(6, 4, 2));
    box().DelMail(4);
    // Nobody holds 77, so this changes nothing, while deleting 4 also removes it from the list of
    // its kind.
    box().DelMail(77);
    EXPECT_THAT(seqs(box().MailList_ETC), ElementsAre(6, 2));
}

TEST_F(Mailbox, UserMessagesSkipBlanksAndTheReadSetKeepsOnlyWhatIsHeld) {
    // Sequence numbers of 0 and below mark blanks, so only 12 and 99 are kept. The 0 passed after
    // the list means that more is to be requested; 1 ends it.
    box().Receive_UserMessage_List(std::vector{message(12), message(0), message(-3), message(99)}, 0, false);
    EXPECT_TRUE(box().IsNeedToRequest_UserMessage);
    EXPECT_EQ(box().LastSeq_UserMessage_, 99);
    box().Receive_UserMessage_List(std::vector{message(12)}, 1, false);
    ASSERT_EQ(box().MailList_USER.size(), 2u);
    EXPECT_EQ(box().MailList_USER.back().Seq_, 12) << "received again, it goes to the end";
    EXPECT_FALSE(box().IsNeedToRequest_UserMessage);

    box().Clear();
    // Pieces that are not numbers are skipped and spaces around 99 do no harm. 34 reads well but
    // is dropped, because no held message has that number.
    platform::preferences().setString(MailInfoManager::Name_Save_UserMessageRead_, "12,abc,,34, 99 ,");
    box().Receive_UserMessage_List(std::vector{message(12), message(99)}, 1, false);
    EXPECT_TRUE(box().IsAleadyReadUserMessage_Seq(12));
    EXPECT_TRUE(box().IsAleadyReadUserMessage_Seq(99));
    EXPECT_FALSE(box().IsAleadyReadUserMessage_Seq(34));
    // 12 is already marked, and marking it again must not store it twice.
    box().Add_AleadyReadUserMessage_Seq(12);
    box().Del_AleadyReadUserMessage_Seq(99);
    EXPECT_EQ(platform::preferences().getString(MailInfoManager::Name_Save_UserMessageRead_), "12,");
    // Here 1 means success and 0 failure, the reverse of the reply that deletes a mail.
    box().Receive_UserMessage_Delete(0, 12);
    EXPECT_EQ(box().mailCount(), 2);
    box().Receive_UserMessage_Delete(1, 12);
    EXPECT_EQ(box().mailCount(), 1);
}

TEST_F(Mailbox, SendingAMessagePaysItsPriceInItsMoney) {
    auto& user = UserInfoManager::Instance();
    user.Chip_ = 1000;
    user.Gem_ = 10;
    // The balances carry over from one round to the next: chips go from 1000 to 500, then gems
    // from 10 to 9, and a price in cards touches neither.
    for (const auto& [type, chips, gems] :
         {std::tuple{REWARD_TYPE::CHIP, 500, 10}, {REWARD_TYPE::GEM, 500, 9}, {REWARD_TYPE::CARD, 500, 9}}) {
        box().SC_RST_USERMESSAGE_INFO_ = SC_RST_USERMESSAGE_INFO{
            .IsUse_ = 1, .RewardType_ = type, .RewardValue_ = type == REWARD_TYPE::GEM ? 1 : 500};
        box().Receive_UserMessage_Send_Success();
        EXPECT_EQ(user.Chip_, chips);
        EXPECT_EQ(user.Gem_, gems);
    }
}

TEST_F(Mailbox, ADeleteReplySetsTheBalanceOfAPresentAndAlwaysTakesTheMailAway) {
    auto& user = UserInfoManager::Instance();
    // -1 stands for a signal that did not fire, as no case expects such a count.
    int32_t coupons = -1;
    appSignals().couponCountChanged.connect(canvas, [&](int32_t count) { coupons = count; });
    // The current value is the new balance and replaces the old one: 7 becomes 1500, not 1507 or
    // 507. A current value of 0, a failed result or a text mail leaves the chips at 7. Coupons are
    // not written to the chips but announced through the signal.
    const struct {
        MAIL_TYPE type;
        uint8_t result;
        REWARD_TYPE reward;
        int64_t value;
        int64_t current;
        int64_t chips;
        int32_t coupons;
    } cases[] = {
        {MAIL_TYPE::PRESENT_FROM_USER, 0, REWARD_TYPE::CHIP, 500, 0, 7, -1},
        {MAIL_TYPE::PRESENT_FROM_USER, 0, REWARD_TYPE::CHIP, 500, 1500, 1500, -1},
        {MAIL_TYPE::TEXT_FROM_USER, 0, REWARD_TYPE::CHIP, 500, 1500, 7, -1},
        {MAIL_TYPE::PRESENT_SYSTEM, 1, REWARD_TYPE::CHIP, 500, 1500, 7, -1},
        {MAIL_TYPE::PRESENT_ADMIN, 0, REWARD_TYPE::COUPON_1, 0, 4, 7, 4},
        {MAIL_TYPE::FAMILY_SALARY, 0, REWARD_TYPE::CHIP, 500, 1500, 1500, -1},
        // A kind of mail that this client does not know pays nothing.
        {static_cast<MAIL_TYPE>(11), 0, REWARD_TYPE::CHIP, 500, 1500, 7, -1},
        {static_cast<MAIL_TYPE>(200), 0, REWARD_TYPE::CHIP, 500, 1500, 7, -1},
    };
    for (const auto& each : cases) {
        user.Chip_ = 7;
        coupons = -1;
        // The previous case deleted mail 41, so it is put back before each reply.
        page({mail(41, each.type)}, 1);
        ASSERT_TRUE(runOnTheClient(PacketUtil::Serialize(
            SC_RST_DELETE_MAIL{.Result_ = each.result,
                               .MailSeq_ = 41,
                               .MailType_ = each.type,
                               .RewardInfo_ = {.RewardType_ = each.reward, .RewardValue_ = each.value},
                               .CurrentValue_ = each.current})));
        EXPECT_EQ(user.Chip_, each.chips);
        EXPECT_EQ(coupons, each.coupons);
        // The mail goes in every case, even after a failed result or for an unknown kind, so it
        // cannot stay behind in the list.
        EXPECT_FALSE(box().isMail(41));
        EXPECT_TRUE(box().bReceiveMail_);
    }
}

}  // namespace
}  // namespace zelk::test
