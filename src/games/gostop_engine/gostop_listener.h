/*
 * Splits the engine's output into one method for each kind of report, each with its own record
 * type. A listener either implements them all or uses the relay, which passes each record on to a
 * single callable with its type intact. Control runs straight through the relay: it stores no
 * records and calls the sink before the report returns.
 */
#pragma once

#include <utility>

#include "games/gostop/protocol/table_records.h"
#include "games/gostop/protocol/turn_records.h"

namespace zelk {

// Hears from the offline engine what the game server would have sent. It may call the engine from inside a report;
// what that call causes is reported after the reports that are already waiting.
class GoStopListener {
public:
    // Lets a listener be deleted through a pointer to this base.
    virtual ~GoStopListener() = default;

    // Every report is pure virtual, so a new one must be added to the relay and to each direct
    // implementation before they can be instantiated again.
    virtual void Receive_StartGame(const SC_GOSTOP_START_GAME& record) = 0;
    // The one report that carries no record.
    virtual void Receive_CancelStart() = 0;
    // Each question, marked by Ask in its name, has a matching report without it that carries the
    // outcome.
    virtual void Receive_AskDrawCard(const SC_GOSTOP_ASK_DRAW_CARD& record) = 0;
    virtual void Receive_DrawCard(const SC_GOSTOP_RST_DRAW_CARD& record) = 0;
    virtual void Receive_DrawCardBonus(const SC_GOSTOP_RST_DRAW_CARD_BONUS& record) = 0;
    virtual void Receive_AskChooseCardTwo(const SC_GOSTOP_ASK_CHOOSE_CARD_TWO& record) = 0;
    virtual void Receive_ChooseCardTwo(const SC_GOSTOP_RST_CHOOSE_CARD_TWO& record) = 0;
    virtual void Receive_AskChooseGoStop(const SC_GOSTOP_ASK_CHOOSE_GO_STOP& record) = 0;
    virtual void Receive_ChooseGoStop(const SC_GOSTOP_RST_CHOOSE_GO_STOP& record) = 0;
    virtual void Receive_Shake(const SC_GOSTOP_RST_SHAKE& record) = 0;
    virtual void Receive_Ask_Choose_Kukssang(const SC_GOSTOP_ASK_CHOOSE_KUKSSANG& record) = 0;
    virtual void Receive_Choose_Kukssang(const SC_GOSTOP_RST_CHOOSE_KUKSSANG& record) = 0;
    virtual void Receive_Ask_Choose_Chongtong(const SC_GOSTOP_ASK_CHOOSE_CHONGTONG& record) = 0;
    virtual void Receive_Choose_Chongtong(const SC_GOSTOP_RST_CHOOSE_CHONGTONG& record) = 0;
    virtual void Receive_First_Fuck(const SC_GOSTOP_RST_FIRST_FUCK& record) = 0;
    virtual void Receive_Auto_Play_Status(const SC_GOSTOP_AUTO_PLAY_STATUS& record) = 0;
    virtual void Receive_GameResult(const SC_GOSTOP_GAME_RESULT& record) = 0;
};

// Hands every report to one callable, for a listener that treats them all alike, as a server does:
//   GoStopRelay relay([&](const auto& record) { send(PacketUtil::Serialize(record)); });
template <class Sink>
class GoStopRelay final : public GoStopListener {
public:
    // The sink is taken by value and moved in. A lambda that captures by reference, as in the
    // example above, must not outlive what it captured.
    explicit GoStopRelay(Sink sink) : sink_(std::move(sink)) {}

    // The call is resolved by the record's static type, so the sink must accept every type passed
    // below; a generic lambda does this with one body.
    void Receive_StartGame(const SC_GOSTOP_START_GAME& record) override { sink_(record); }
    // An empty record is made here so that the sink can tell this report by type like the others.
    // It is a temporary, so the sink must not keep a reference to it.
    void Receive_CancelStart() override { sink_(SC_GS_CANCEL_START{}); }
    void Receive_AskDrawCard(const SC_GOSTOP_ASK_DRAW_CARD& record) override { sink_(record); }
    void Receive_DrawCard(const SC_GOSTOP_RST_DRAW_CARD& record) override { sink_(record); }
    void Receive_DrawCardBonus(const SC_GOSTOP_RST_DRAW_CARD_BONUS& record) override { sink_(record); }
    void Receive_AskChooseCardTwo(const SC_GOSTOP_ASK_CHOOSE_CARD_TWO& record) override { sink_(record); }
    void Receive_ChooseCardTwo(const SC_GOSTOP_RST_CHOOSE_CARD_TWO& record) override { sink_(record); }
    void Receive_AskChooseGoStop(const SC_GOSTOP_ASK_CHOOSE_GO_STOP& record) override { sink_(record); }
    void Receive_ChooseGoStop(const SC_GOSTOP_RST_CHOOSE_GO_STOP& record) override { sink_(record); }
    void Receive_Shake(const SC_GOSTOP_RST_SHAKE& record) override { sink_(record); }
    void Receive_Ask_Choose_Kukssang(const SC_GOSTOP_ASK_CHOOSE_KUKSSANG& record) override { sink_(record); }
    void Receive_Choose_Kukssang(const SC_GOSTOP_RST_CHOOSE_KUKSSANG& record) override { sink_(record); }
    void Receive_Ask_Choose_Chongtong(const SC_GOSTOP_ASK_CHOOSE_CHONGTONG& record) override { sink_(record); }
    void Receive_Choose_Chongtong(const SC_GOSTOP_RST_CHOOSE_CHONGTONG& record) override { sink_(record); }
    void Receive_First_Fuck(const SC_GOSTOP_RST_FIRST_FUCK& record) override { sink_(record); }
    void Receive_Auto_Play_Status(const SC_GOSTOP_AUTO_PLAY_STATUS& record) override { sink_(record); }
    void Receive_GameResult(const SC_GOSTOP_GAME_RESULT& record) override { sink_(record); }

private:
    // Held as a non-const member, so a mutable lambda or a functor with state can change between
    // reports.
    Sink sink_;
};

}  // namespace zelk
