#pragma once

#include <functional>
#include <span>

#include "games/gostop/protocol/request_records.h"
#include "net/wire/stream.h"

namespace zelk {

// For as long as it lives, it is offered every request of a game before the server is: a robot game is played
// through it. Main thread only; the newest one is asked.
class GoStopDiversion {
public:
    // Returns whether it took the request.
    using Handler = std::function<bool(FrameView request)>;

    explicit GoStopDiversion(Handler handler);
    ~GoStopDiversion();
    GoStopDiversion(const GoStopDiversion&) = delete;
    GoStopDiversion& operator=(const GoStopDiversion&) = delete;

    static bool offer(FrameView request);

private:
    Handler handler_;
};

namespace SendFunctions {

// To the diversion if it takes the request, else to the server.
void SendPacket_GS(Frame request);

// These always go to the server.
void GS_Send_GameReady();
void GS_Send_GameStart();
void GS_Send_ChooseCardForFirst();
void GS_GoToLobby();
void GS_Send_Req_Sync();
void GS_Send_Emoticon(uint8_t emotiType, uint8_t emotiIndex);
void GS_Send_Reserved_Out(GOSTOP_OUT_RESERVE_TYPE reserved);

// These go through SendPacket_GS. Cards beyond a request's list are left out.
void GS_Send_FinishAni(GOSTOP_TABLE_STATUS tableState);
void GS_Send_DrawCard(GOSTOP_DRAW_TYPE drawType, std::span<const FLOWER_CARD> cards);
void GS_Send_Choose_GoStop(GOSTOP_RESULT choose);
void GS_Send_Choose_Card_Two(GOSTOP_SELECT_TWO_TYPE selectType, const FlowerCardArray<2>& chosen);
void GS_Send_Shake(std::span<const FLOWER_CARD> cards);
void GS_Send_Choose_Kukssang(KUKSSANG_TYPE choose);
void GS_Send_Choose_AutoPlay(uint8_t status);
void GS_Send_Chontong_Choose(GOSTOP_CHONGTONG_CHOOSE option);

}  // namespace SendFunctions
}  // namespace zelk
