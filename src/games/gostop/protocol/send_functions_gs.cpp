/*
 * Builds the player's Go-Stop requests and picks their way out. Those made with SendPacket go
 * straight to the server, while the moves of a game are serialised first and pass through
 * SendPacket_GS, which offers the frame to the newest GoStopDiversion and sends it only when that
 * declines. The diversion is found through one file-wide pointer, set and cleared by the object's
 * own constructor and destructor.
 */
#include "games/gostop/protocol/send_functions_gs.h"

#include "games/gostop/model/flower_cards.h"
#include "games/gostop/protocol/room_records.h"
#include "net/send_functions.h"

namespace zelk {
namespace {

// Not owned. Null means that nothing diverts, and SendPacket_GS then sends to the server.
GoStopDiversion* newestDiversion = nullptr;

}  // namespace

GoStopDiversion::GoStopDiversion(Handler handler) : handler_(std::move(handler)) {
    newestDiversion = this;
}

// With A made before B, destroying A leaves B registered. Destroying B first leaves none, as A is
// not put back.
GoStopDiversion::~GoStopDiversion() {
    if (newestDiversion == this) newestDiversion = nullptr;
}

bool GoStopDiversion::offer(FrameView request) {
    return newestDiversion != nullptr && newestDiversion->handler_(request);
}

namespace SendFunctions {

using PacketUtil::Serialize;

// The offer only views the frame, so a declined one is still whole and can be moved on to the
// server.
void SendPacket_GS(Frame request) {
    if (!GoStopDiversion::offer(request)) SendFrame(std::move(request));
}

void GS_Req_TableInfo() {
    SendPacket(CS_GOSTOP_REQ_TABLE_INFO{});
}

void GS_Req_CurTableList() {
    SendPacket(CS_GOSTOP_REQ_CUR_TABLE_LIST{});
}

void GS_Send_GameReady() {
    SendPacket(CS_GOSTOP_READY{});
}

// Not diverted: a robot game starts through Robot_GS::OnBTN_GameStart, which hands its own request
// to the engine.
void GS_Send_GameStart() {
    SendPacket(CS_GOSTOP_GAME_START{});
}

void GS_Send_ChooseCardForFirst() {
    SendPacket(CS_GOSTOP_CHOOSE_CARD_FOR_FIRST{});
}

void GS_GoToLobby() {
    SendPacket(CS_GOSTOP_GOTO_LOBBY{});
}

void GS_Send_Req_Sync() {
    SendPacket(CS_GOSTOP_REQ_SYNC{});
}

void GS_Send_Emoticon(uint8_t emotiType, uint8_t emotiIndex) {
    SendPacket(CS_GS_EMOTICON{{.Type_ = emotiType, .Index_ = emotiIndex}});
}

void GS_Send_Reserved_Out(GOSTOP_OUT_RESERVE_TYPE reserved) {
    SendPacket(CS_GOSTOP_OUT_RESERVE{.Out_Reserve_ = reserved});
}

void GS_Send_FinishAni(GOSTOP_TABLE_STATUS tableState) {
    SendPacket_GS(Serialize(CS_GOSTOP_FINISH_ANI{.TableStatus_ = tableState}));
}

void GS_Send_DrawCard(GOSTOP_DRAW_TYPE drawType, std::span<const FLOWER_CARD> cards) {
    CS_GOSTOP_DRAW_CARD request{.DrawType_ = drawType};
    fillCards(request.DrawCard_, cards);
    SendPacket_GS(Serialize(request));
}

void GS_Send_Choose_GoStop(GOSTOP_RESULT choose) {
    SendPacket_GS(Serialize(CS_GOSTOP_CHOOSE_GOSTOP{.Choose_ = choose}));
}

void GS_Send_Choose_Card_Two(GOSTOP_SELECT_TWO_TYPE selectType, const FlowerCardArray<2>& chosen) {
    SendPacket_GS(Serialize(CS_GOSTOP_CHOOSE_CARD_TWO{.SelectType_ = selectType, .Choose_Card_ = chosen}));
}

void GS_Send_Shake(std::span<const FLOWER_CARD> cards) {
    CS_GOSTOP_SHAKE request;
    fillCards(request.Cards_, cards);
    SendPacket_GS(Serialize(request));
}

void GS_Send_Choose_Kukssang(KUKSSANG_TYPE choose) {
    SendPacket_GS(Serialize(CS_GOSTOP_CHOOSE_KUKSSANG{.Choose_ = choose}));
}

void GS_Send_Choose_AutoPlay(uint8_t status) {
    SendPacket_GS(Serialize(CS_GOSTOP_CHOOSE_AUTO_PLAY{.Status_ = status}));
}

void GS_Send_Chontong_Choose(GOSTOP_CHONGTONG_CHOOSE option) {
    SendPacket_GS(Serialize(CS_GOSTOP_CHOOSE_CHONGTONG{.Option_ = option}));
}

}  // namespace SendFunctions
}  // namespace zelk
