/*
 * Plays the profile window and what is reached from it or beside it: the picture chooser, the
 * photo upload, the bag of card backs, the vault and the history of hands. Most tests plant data
 * on the practice server, in a record sent to the client or in the client's own stores, then tap
 * through widgets found by their node paths and compare the labels and sprites shown. Where an
 * action should reach the server, the requests it received are checked too, including that none
 * was sent. The own profile and other players' share one window, so a test closes it before
 * opening it for the next case.
 */
#include "engine/core/clock.h"
#include "engine/gfx/image.h"
#include "foundation/app_signals.h"
#include "foundation/enums/membership_type.h"
#include "foundation/hide_game_object_manager.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "journeys/baccarat_game.h"
#include "journeys/screen_boxes.h"
#include "journeys/shots.h"
#include "net/web/qv_download_texture.h"
#include "platform/gallery.h"
#include "platform/preferences.h"
#include "practice_server/profile/profiles.h"
#include "profile/have_item_manager.h"
#include "profile/history/history_info_manager.h"
#include "profile/image_selected_manager.h"
#include "profile/panel_change_avatar.h"
#include "profile/panel_history.h"
#include "profile/panel_user_info_manager.h"
#include "profile/protocol/item_records.h"
#include "profile/protocol/own_info_records.h"
#include "profile/protocol/photo_records.h"
#include "purchase/protocol/bank_records.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/sprite.h"
#include "ui/toggle.h"

namespace zelk::test {
namespace {

// Used both to fail the upload and to look for received ones. It has to be the path the client
// posts to, or the checks that nothing was uploaded would pass without proving anything.
constexpr const char* kUploadPath = "/UploadFunction/upload_profile.php";

UserInfoManager& user() {
    return UserInfoManager::Instance();
}

// One shared window serves the player's own profile and those of the others at a table, so being
// open does not yet tell whose profile it shows.
Panel_UserInfoManager& popup() {
    return sharedWindow<Panel_UserInfoManager>();
}

// The name has to lead to a node with a sprite to find; the sprite's name is returned, which tells
// which picture is shown without comparing pixels.
std::string spriteOf(Journey& game, std::string_view name) {
    return game.expect(name).getInChildren<ui::Sprite>()->sprite();
}

// Gives a reference into the server's data, so writing through it changes what the server answers
// later, while the client still shows what it was last told.
practice::Profile& ownProfile(Journey& game) {
    return practice::profileOf(game.server(), game.server().session().account());
}

// Returns once the name label is there, so that callers can read the other labels straight away.
void openOwnProfile(Journey& game) {
    game.tap("BTN_UserInfo_Detail");
    game.expect("Panel_UserInfoManager_/Label_UserName_");
}

// An open profile leaves a mark in both managers, and the table beneath takes taps again once both
// are gone. Looking at one alone could end a wait too early.
bool anythingOpen() {
    return PopupManager::GetInst()->IsShowSubPanel() || !HideGameObjectManager::Instance().entries().empty();
}

// GoogleTest builds a new fixture for each test, so each starts with a fresh game that already
// stands in the lobby. Tests that choose a language make their own Journey instead, since this one
// takes the default.
class Profiles : public testing::Test {
protected:
    Profiles() { game.reachLobby(); }

    Journey game;
};

TEST_F(Profiles, TheOwnProfileCountsTheMembershipsDaysAndEachGamesRate) {
    // 86,401 seconds are one day and one second. The label is expected to say 2 days, so a day
    // that has only begun counts as a whole one.
    game.server().session().send(
        SC_RST_MY_INFO_ETC{.MemberShip_ = MEMBERSHIP_TYPE::BUSINESS, .MemberShip_Left_Sec_ = 86401});
    auto& games = ownProfile(game).byGame;
    games[toInt(GAME_TYPE::BACCARAT)] = {.wins = 2, .losses = 1};
    games[toInt(GAME_TYPE::BLACKJACK)] = {.wins = 5, .losses = 0};
    games[toInt(GAME_TYPE::POKER)] = {.wins = 0, .losses = 4};
    // The solo game has no row of its own. Its 9 wins in 18 would show as 50%, and added to
    // Blackjack's they would turn 5/5 into 14/23, so the rows below also prove that it is left
    // out.
    games[toInt(GAME_TYPE::BLACKJACK_SOLO)] = {.wins = 9, .losses = 9};
    game.wait(0.5);

    openOwnProfile(game);
    EXPECT_EQ(game.text("Panel_UserInfoManager_/Label_MemberShip_Left_"),
              fmt::format("2 {}", tr(STRING_NUMBER::WORD_DAY)));
    EXPECT_EQ(spriteOf(game, "Panel_UserInfoManager_/Sprite_MemberShip_"), "BusinessClass_Loby");
    EXPECT_EQ(game.text("Panel_UserInfoManager_/Label_Chip_"), "5,000,000");

    game.tap("Panel_UserInfoManager_/BTN_Tap_WinRate");
    // The rates may come a moment after the tap; once the first row has its value, the others are
    // read without further waiting.
    game.waitUntil([&] { return game.text("Panel_UserInfoManager_/Label_Rate_0") == "66.7%"; }, "the rates");
    // The second text is wins over games played, not over losses: 2 wins and 1 loss give 2/3 and
    // 66.7%. A full rate is written without a decimal, and a game with nothing played reads 0.0%
    // and 0/0.
    const std::pair<const char*, const char*> rows[] = {{"66.7%", "2/3"}, {"100%", "5/5"}, {"0.0%", "0/4"},
                                                        {"0.0%", "0/0"},  {"0.0%", "0/0"}, {"0.0%", "0/0"}};
    for (int row = 0; row < std::ssize(rows); ++row) {
        EXPECT_EQ(game.text(fmt::format("Panel_UserInfoManager_/Label_Rate_{}", row)), rows[row].first) << row;
        EXPECT_EQ(game.text(fmt::format("Panel_UserInfoManager_/Label_GameCount_{}", row)), rows[row].second) << row;
    }
    // Every opening starts on the info page.
    game.tap("BTN_Exit");
    game.wait(0.5);
    openOwnProfile(game);
    // The window was closed on the rates' page, so page 0 shows that opening resets it.
    EXPECT_EQ(popup().page(), 0);
}

// The card collection's row holds its caption, the plus that opens the collection and the bar of its rate, each clear
// of the others in both languages.
TEST(ProfilesRows, TheCardCollectionsPlusStandsBetweenItsCaptionAndItsBar) {
    for (const LANGUAGE_TYPE language : {LANGUAGE_TYPE::KOREAN, LANGUAGE_TYPE::ENGLISH}) {
        SCOPED_TRACE(static_cast<int>(language));
        Journey game({.language = language});
        game.reachLobby();
        openOwnProfile(game);
        const float gap = 2 * screen().density();
        const ScreenBox plus = widgetOnScreen("BTN_Panel_Collection_OnOff");
        const ScreenBox bar = widgetOnScreen("PB_CardCollection_");
        const ScreenBox caption = textOnScreen("CardCollection_");
        // The plus keeps a margin from the bar, scaled with the screen's density, but from the
        // caption it only has to stay clear.
        EXPECT_FALSE(plus.overlaps(bar, gap)) << describe(plus) << " " << describe(bar);
        EXPECT_FALSE(plus.overlaps(caption)) << describe(plus) << " " << describe(caption);
    }
}

TEST_F(Profiles, EachLineOfTheOwnVaultIsMarkedWithTheMoneyItCounts) {
    struct Case {
        int64_t tokens;
        const char* label;
        bool tokenMark;
    };
    // Both balances are shown divided by UseAmount_: 12,000 / 3 gives 4,000 and 30,000 / 3 gives
    // 10,000. A second balance of -1 stands for no token line, so its text and its mark are both
    // absent, while the first line stays.
    for (const Case& c : {Case{30'000, "4,000\n[FFB63D]10,000", true}, Case{-1, "4,000", false}}) {
        game.server().session().send(SC_RST_BANK_BALANCE{
            .Status_ = BANK_STATUS::RUNNING, .Balance1_ = 12'000, .Balance2_ = c.tokens, .UseAmount_ = 3});
        game.wait(0.3);
        openOwnProfile(game);
        // The label's raw text is compared, because the colour code before the second amount is
        // part of what is expected.
        EXPECT_EQ(game.expect("Panel_UserInfoManager_/Label_Bank_").get<ui::Label>()->text(), c.label) << c.tokens;
        EXPECT_TRUE(game.sees("Panel_UserInfoManager_/Bank_Kinds_")) << c.tokens;
        EXPECT_EQ(game.sees("Panel_UserInfoManager_/Bank_Token_Kind_"), c.tokenMark) << c.tokens;
        game.tap("BTN_Exit");
        game.wait(0.5);
    }
}

TEST_F(Profiles, AnotherPlayerAtATableShowsOnlyWhatHeShares) {
    // The rewrite changes the record on its way to the client, so it has to be in place before the
    // seat is tapped. The chips are still sent as 777 with IsNeedToShow_ at 0, so the dash below
    // proves that the client hides an amount it was given.
    game.server().controls().rewrite<SC_RST_USER_INFO>([](SC_RST_USER_INFO& record) {
        record.UserName_ = "Mina";
        record.Level_ = 101;
        record.Nation_ = 255;
        record.IsNeedToShow_ = 0;
        record.Chip_ = 777;
    });
    game.enterTable(GAME_TYPE::BACCARAT);
    game.tap("Seat_1/AvataBox_");
    game.expect("Panel_UserInfoManager_/Label_UserName_");
    EXPECT_EQ(game.text("Panel_UserInfoManager_/Label_UserName_"), "Mina");
    for (const char* amount : {"Label_Chip_", "Label_Gem_", "Label_Bank_", "Label_Profit_Loss_"}) {
        EXPECT_EQ(game.text(fmt::format("Panel_UserInfoManager_/{}", amount)), "-") << amount;
    }
    EXPECT_FALSE(game.sees("Panel_UserInfoManager_/Money_Row_"));
    EXPECT_FALSE(game.sees("Panel_UserInfoManager_/Bank_Kinds_")) << "no money is named beside a hidden vault";
    // His few rows stand in the middle between the tab and the buttons, with no void beneath them.
    game.wait(0.1);
    // Works whichever box is the higher one, since one difference is then the distance and the
    // other is negative. Spans of 0 to 10 and 30 to 40 give -40 and 20, so the gap is 20;
    // overlapping boxes give a negative result.
    const auto gap = [](const ScreenBox& a, const ScreenBox& b) {
        return std::max(a.min.y - b.max.y, b.min.y - a.max.y);
    };
    const float above = gap(widgetOnScreen("Panel_UserInfoManager_/BTN_Tap_UserInfo"),
                            widgetOnScreen("Panel_UserInfoManager_/Family_"));
    // The card collection's row is the lowest, below the keys' and the net result's.
    const float below = gap(widgetOnScreen("Panel_UserInfoManager_/CardCollection_"),
                            widgetOnScreen("Panel_UserInfoManager_/ButtonBuddyAdd_"));
    // The rows count as centred while the two gaps differ by no more than 16.
    EXPECT_NEAR(above, below, 16) << "above " << above << ", below " << below;
    EXPECT_EQ(game.text("Panel_UserInfoManager_/Label_Level_"), tr(STRING_NUMBER::WORD_LEVEL_101));
    EXPECT_EQ(spriteOf(game, "Panel_UserInfoManager_/Icon_Over100Level_"), "level_icon_101");
    EXPECT_EQ(spriteOf(game, "Panel_UserInfoManager_/Sprite_Nation_"), "AAA");
    EXPECT_FALSE(game.sees("Panel_UserInfoManager_/BTN_Tap_WinRate"));
    EXPECT_FALSE(game.sees("Panel_UserInfoManager_/Button_Picture_"));

    // The own state does not repaint another player's profile.
    popup().RefreshInfo();
    EXPECT_EQ(game.text("Panel_UserInfoManager_/Label_UserName_"), "Mina");

    game.tap("BTN_Exit");
    // The profile is opened again by a tap on the same seat, which would be lost while the first
    // one is still closing.
    game.waitUntil([] { return !anythingOpen(); }, "the table to take taps again");

    // The table closes it directly when the player leaves: that too undoes the shade and the back key's entry.
    game.tap("Seat_1/AvataBox_");
    game.waitUntil([] { return popup().isOpen(); }, "the profile");
    popup().Hide();
    game.wait(0.5);
    EXPECT_FALSE(PopupManager::GetInst()->IsShowSubPanel());
    EXPECT_TRUE(HideGameObjectManager::Instance().entries().empty());
}

// Another player's family is named as its founder wrote it, brackets and all.
TEST_F(Profiles, AFamilysNameIsShownAsItWasWritten) {
    game.server().controls().rewrite<SC_RST_USER_INFO>([](SC_RST_USER_INFO& record) {
        record.Family_Regi_Info_.FamilyID_ = 7;
        // Brackets like these set a colour in the labels' markup, as in the vault's second line.
        // Read as markup, the name would come out as Kin alone.
        record.Family_Regi_Info_.FamliyName_ = "[FF0000]Kin[-]";
    });
    game.enterTable(GAME_TYPE::BACCARAT);
    game.tap("Seat_1/AvataBox_");
    EXPECT_EQ(game.text("Panel_UserInfoManager_/Label_Family_Name_"), "[FF0000]Kin[-]");
}

// Every card table opens the profile of another player from his seat.
TEST(ProfilesAtTables, EveryTablesSeatOpensItsPlayersProfile) {
    // Each game gets a Journey of its own, so no table has to be left before the next is entered.
    for (const GAME_TYPE type : {GAME_TYPE::BLACKJACK, GAME_TYPE::POKER, GAME_TYPE::HOLDEM, GAME_TYPE::GOSTOP}) {
        SCOPED_TRACE(toInt(type));
        Journey game;
        game.reachLobby();
        game.enterTable(type);
        game.wait(2);
        // Hold'em asks for a buy-in first.
        if (game.sees("Panel_BuyInfo_HD_/BTN_Ok")) game.tap("Panel_BuyInfo_HD_/BTN_Ok");
        game.wait(1);
        bool opened = false;
        // Go-Stop's seats are widgets of their own, beside the bubbles that every table's seats have.
        const std::string_view seatName = type == GAME_TYPE::GOSTOP ? "SeatInfo_GS_" : "Seat_";
        // Which seat the player gets and which are taken differ by table, so the seats are tried
        // in turn. One without a visible avatar box is skipped, and the search ends at the first
        // that opens somebody else's profile.
        for (int seat = 0; seat < 9 && !opened; ++seat) {
            const std::string box = fmt::format("{}{}/AvataBox_", seatName, seat);
            if (!game.sees(box)) continue;
            game.tap(box);
            game.wait(1);
            // The player's own seat can open the window too, but then showsPlayer is true and the
            // seat does not count. The window is closed either way, so that it does not cover the
            // next seat.
            opened = popup().isOpen() && !popup().showsPlayer();
            if (popup().isOpen()) popup().Hide();
            game.wait(0.3);
        }
        EXPECT_TRUE(opened);
    }
}

TEST_F(Profiles, TheBackKeyClosesTheScoutQuestionBeforeTheProfile) {
    game.enterTable(GAME_TYPE::BACCARAT);
    game.tap("Seat_1/AvataBox_");
    game.waitUntil([] { return popup().isOpen(); }, "the profile");
    popup().OnBTN_OpenScoutPopup();
    game.expect("Panel_UserInfoManager_/Popup_Scout_");
    // The question lies inside the profile's window, so the first back key has to be used up by
    // it, and only the second may reach the window.
    game.back();
    game.expectGone("Panel_UserInfoManager_/Popup_Scout_");
    EXPECT_TRUE(popup().isOpen());
    game.back();
    game.waitUntil([] { return !popup().isOpen(); }, "the profile to close");
}

TEST_F(Profiles, LevelsAboveTheNamedOnesKeepTheirDigits) {
    // The cases stand on both sides of each change: 99 and 100 for the Level_100_ badge, 110 and
    // 111 for the end of the levels with a word of their own. 255 is the largest value the
    // record's uint8_t can hold.
    for (const auto& [level, shown] : std::vector<std::pair<int, std::string>>{
             {99, "99"}, {100, "100"}, {110, tr(STRING_NUMBER::WORD_LEVEL_110)}, {111, "111"}, {255, "255"}}) {
        game.server().controls().rewrite<SC_RST_USER_INFO>(
            [level](SC_RST_USER_INFO& record) { record.Level_ = static_cast<uint8_t>(level); });
        openOwnProfile(game);
        EXPECT_EQ(game.text("Panel_UserInfoManager_/Label_Level_"), shown) << level;
        // The badge begins at 100, although 100 itself is still written in digits.
        EXPECT_EQ(game.sees("Panel_UserInfoManager_/Level_100_"), level >= 100) << level;
        game.tap("BTN_Exit");
        game.wait(0.5);
    }
}

TEST_F(Profiles, ABuiltInPictureIsChosenAndConfirmed) {
    openOwnProfile(game);
    game.tap("BTN_Picture_Change");
    // The list is scrolled first, so that the entry tapped next is within view.
    game.drag("List_", {0, 600});
    game.wait(1);
    game.tap("BTN_Profile_22");
    // The button, the stored number and the sprite count differently: button 22 stands for picture
    // 42, which is drawn with Avata_21. The server is sent the 42.
    EXPECT_EQ(sharedWindow<Panel_ChangeAvatar>().chosen(), 42);
    game.tap("BTN_Change");
    game.tap("BTN_OK");
    game.expect(tr(STRING_NUMBER::CP_CHANGED_PROFILE_PIC));
    EXPECT_EQ(game.server().controls().received<CS_REQ_UPLOAD_PHOTO>().back().Upload_, 42);
    EXPECT_EQ(user().PhotoUpload_, 42);
    EXPECT_EQ(spriteOf(game, "UserInfo_/Sprite_Avatar"), "Avata_21");
    EXPECT_EQ(spriteOf(game, "Panel_UserInfoManager_/SP_UserProfile_"), "Avata_21");
    EXPECT_FALSE(isWindowOpen<Panel_ChangeAvatar>());
    game.tap("BTN_OK");

    // The same picture again sends nothing; the default one asks first, and removes.
    const size_t sent = game.server().controls().received<CS_REQ_UPLOAD_PHOTO>().size();
    game.tap("BTN_Picture_Change");
    game.tap("BTN_Change");
    game.expect(tr(STRING_NUMBER::CP_SELECT_PROFILE_PIC));
    game.tap("BTN_OK");
    game.tap("BTN_Profile_00");
    game.tap("BTN_Change");
    game.expect(tr(STRING_NUMBER::WORD_DELETE_PICTURE));
    game.tap("BTN_OK");
    game.expect(tr(STRING_NUMBER::CP_CHANGED_PROFILE_PIC));
    const auto requests = game.server().controls().received<CS_REQ_UPLOAD_PHOTO>();
    // Two more confirmations but just one more request: choosing the same picture was answered on
    // the client, and the removal went out as 0. The assertion is fatal because the next line
    // reads the last element.
    ASSERT_EQ(requests.size(), sent + 1);
    EXPECT_EQ(requests.back().Upload_, 0);
}

TEST_F(Profiles, TheAlbumsEntryIsMarkedForAPhoto) {
    // A result of 1 means that the player's own photo is in use. Its notice lies over the lobby
    // and has to be dismissed before the profile can be tapped open.
    game.server().session().send(SC_RST_PHOTO_UPLOAD{.Result_ = 1});
    game.tap("BTN_OK");
    openOwnProfile(game);
    game.tap("BTN_Picture_Change");
    const Node& selected = game.expect("SP_Selected_");
    // The mark is a node of its own placed over the chosen entry, so equal positions tell which
    // entry is marked.
    EXPECT_EQ(selected.position(), game.expect("SP_UserPic_01").position());
}

// Adds the two halves of an upload to the lobby fixture. A test that expects an upload calls
// keepPicture before choosePicture, because the chooser taps the first tile and the gallery must
// have one by then.
class PhotoUpload : public Profiles {
protected:
    // A square picture of that side, in the gallery.
    static void keepPicture(int side) {
        engine::Image picture(side, side);
        // Pixels are four bytes each, and the fourth is the alpha: bytes 3, 7, 11 and so on become
        // 255 and the rest 90, which makes an opaque grey.
        for (size_t byte = 0; byte < picture.rgba.size(); ++byte) picture.rgba[byte] = byte % 4 == 3 ? 255 : 90;
        platform::gallery().save("big.png", picture);
    }

    // From the top bar's picture, or from the album entry of the profile's chooser.
    void choosePicture(bool fromChooser = false) {
        if (fromChooser) {
            openOwnProfile(game);
            game.tap("BTN_Picture_Change");
            game.tap("BTN_TakePicture");
        } else {
            game.tap("BTN_Picture");
        }
        // The question whether the gallery may be opened is answered only if it comes up, so the
        // helper works with the permission given or not.
        if (game.sees("BTN_Yes")) game.tap("BTN_Yes");
        game.expect(tr(STRING_NUMBER::WILL_UPLOAD_PHOTO));
        game.tap("BTN_OK");
        game.tap("Tile_0");
        game.tap("BTN_UsePicture");
    }
};

TEST_F(PhotoUpload, ALargePictureArrivesSquaredTo1024AndTheTopBarShowsIt) {
    keepPicture(3000);
    choosePicture(true);
    game.expect(tr(STRING_NUMBER::CP_CHANGED_PROFILE_PIC));
    EXPECT_FALSE(isWindowOpen<Panel_ChangeAvatar>());

    const auto uploads = game.server().web().received(kUploadPath);
    // Fatal, because the lines below read the first upload; it also shows that one choice makes
    // one upload and not several.
    ASSERT_EQ(uploads.size(), 1U);
    EXPECT_EQ(uploads[0].field("filename"), user().UserID_);
    // The received bytes are decoded again, so the size checked is that of the file which reached
    // the server, not of a texture on the client.
    const auto stored = engine::decodeImage(uploads[0].field("fileUpload"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->width, 1024);
    EXPECT_EQ(stored->height, 1024);
    // The web server gets the file and the game server gets this separate request, where 1 stands
    // for an own photo.
    EXPECT_EQ(game.server().controls().received<CS_REQ_UPLOAD_PHOTO>().back().Upload_, 1);
    // The picture in the top bar is loaded by a download of its own, so it appears some time after
    // the success notice and has to be waited for.
    game.waitUntil(
        [&] { return static_cast<bool>(game.expect("UserInfo_/Photo").get<QvDownLoadTexture>()->texture()); },
        "the photo in the top bar");
}

TEST_F(PhotoUpload, ARefusedGalleryOnlySaysSo) {
    game.tap("BTN_Picture");
    game.tap("BTN_No");
    // The notice says that opening the gallery has to be allowed.
    game.expect("갤러리 오픈을 허용해야 합니다.");
    EXPECT_FALSE(game.sees("Tile_0"));
}

TEST_F(PhotoUpload, AFailedUploadTellsTheServerNothing) {
    keepPicture(64);
    // The failure is set before the picture is chosen, because the last tap of choosePicture
    // starts the upload.
    game.server().web().override(kUploadPath, practice::WebReply::failure(500));
    choosePicture();
    game.expect(tr(STRING_NUMBER::ERROR_OCCURRED));
    // A failed upload has to take down the wait circle as well, and the game server must not hear
    // of a photo that was not stored.
    EXPECT_FALSE(PopupManager::GetInst()->IsShowWaitCircle());
    EXPECT_TRUE(game.server().controls().received<CS_REQ_UPLOAD_PHOTO>().empty());
}

TEST_F(PhotoUpload, OnlyASideAbove1024SquashesThePictureAndNoPictureUploadsNothing) {
    // At 1024 x 768 no side is above the limit and the picture stays as it is. One pixel more, at
    // 1025 x 500, and both sides become 1024, whatever the proportions; 300 x 3000 even has its
    // short side stretched from 300 to 1024.
    const std::pair<std::pair<int, int>, std::pair<int, int>> cases[] = {
        {{1024, 768}, {1024, 768}}, {{1025, 500}, {1024, 1024}}, {{300, 3000}, {1024, 1024}}};
    for (const auto& [given, kept] : cases) {
        const Texture limited =
            ImageSelectedManager::limitedPicture(Texture::fromImage(engine::Image(given.first, given.second)));
        EXPECT_EQ(limited.size(), Vec2(kept.first, kept.second)) << given.first << " x " << given.second;
    }
    // An empty texture stands for a chooser that ended without a picture. It must neither raise
    // the wait circle nor post anything.
    ImageSelectedManager::Instance().OnalbumChooserSucceededEvent("", Texture{}, 0);
    EXPECT_FALSE(PopupManager::GetInst()->IsShowWaitCircle());
    // The pause gives an upload time to arrive; without it the check for none could pass too
    // early.
    game.wait(0.5);
    EXPECT_TRUE(game.server().web().received(kUploadPath).empty());
}

TEST_F(Profiles, ABlockedPhotoGetsItsNoticeAndNoSuccess) {
    game.server().session().send(SC_RST_PHOTO_UPLOAD{.Result_ = 2});
    game.expect(tr(STRING_NUMBER::WORD_ADMIN_QUESTION_2));
    game.tap("BTN_OK");
    // Time for a success notice to follow the first one, if there were any, before its absence is
    // checked.
    game.wait(0.5);
    EXPECT_FALSE(game.sees(tr(STRING_NUMBER::CP_CHANGED_PROFILE_PIC)));
    // The value 2 is kept as the photo's state, and the avatar falls back to the default picture.
    EXPECT_EQ(user().PhotoUpload_, 2);
    EXPECT_EQ(spriteOf(game, "UserInfo_/Sprite_Avatar"), "Avata_Default");
}

// Works with the menu open or closed: the menu button is tapped only if the menu is not in view.
// Item_00, the standard back, shows that the list has been filled.
void openBag(Journey& game) {
    if (!game.sees("Panel_Menu_")) game.tap("BTN_Menu");
    game.tap("Button_Bag_");
    game.expect("Item_00");
}

TEST_F(Profiles, TheBagPutsACardBackInUseAndTellsTheServer) {
    practice::grantCardBack(game.server(), game.server().session(), 3, 3600);
    practice::grantCardBack(game.server(), game.server().session(), 12, 600);
    game.wait(0.5);
    // A granted back comes into use by itself, so the later grant, 12, has replaced 3.
    EXPECT_EQ(user().UsingCardBackIndex_, 12);
    openBag(game);
    EXPECT_EQ(game.text("Item_00/Label_ItemName_"), tr(STRING_NUMBER::WORD_ITEM_CD_1));
    EXPECT_EQ(game.text("Item_03/Label_ItemName_"), tr(STRING_NUMBER::WORD_ITEM_CD_4));
    // The names do not follow the items by a fixed offset: item 3 is the fourth name, but item 12
    // is the eleventh.
    EXPECT_EQ(game.text("Item_12/Label_ItemName_"), tr(STRING_NUMBER::WORD_ITEM_CD_11));
    // The standard back does not run out, so it shows no time left.
    EXPECT_FALSE(game.sees("Item_00/Label_Time_"));
    EXPECT_EQ(game.text("Item_12/Label_Use_"), tr(STRING_NUMBER::WORD_USING));

    game.tap("Item_03/Sprite_Button_");
    // Checked before any wait: the client changes the back and both labels at once, and the server
    // learns of it afterwards.
    EXPECT_EQ(user().UsingCardBackIndex_, 3);
    EXPECT_EQ(game.text("Item_03/Label_Use_"), tr(STRING_NUMBER::WORD_USING));
    EXPECT_EQ(game.text("Item_12/Label_Use_"), tr(STRING_NUMBER::WORD_USE));
    game.wait(0.3);
    EXPECT_EQ(game.server().controls().received<CS_REQ_CARD_ITEM_USE_CARD_CHANGE>().back().CardIndex_, 3);

    // The back in use again sends nothing.
    game.tap("Item_03/Sprite_Button_");
    game.wait(0.3);
    // One request in the whole test: neither the two grants nor the second tap on the same back
    // sent any.
    EXPECT_EQ(game.server().controls().received<CS_REQ_CARD_ITEM_USE_CARD_CHANGE>().size(), 1U);
    EXPECT_EQ(ownProfile(game).cardBackInUse, 3);
}

TEST_F(Profiles, TheBacksChosenInTheBagDressTheTablesCards) {
    practice::grantCardBack(game.server(), game.server().session(), 3, 3600);
    // Granted last, so 7 is the back in use when the bag opens. Seeing 3 on the table's cards then
    // proves the choice, not the grant.
    practice::grantCardBack(game.server(), game.server().session(), 7, 3600);
    game.wait(0.5);
    openBag(game);
    game.tap("Item_03/Sprite_Button_");
    // The bag, then the menu.
    game.back();
    game.wait(0.3);
    game.back();
    EXPECT_TRUE(tableCardsWear(game, 3));
}

TEST_F(Profiles, ABackWithoutAPictureShowsTheStandardOne) {
    // Put straight into the client's list, without a grant from the server. Item 20 has no picture
    // of its own, so the bag has to fall back to the standard one.
    HaveItemManager::Instance().Item_List_[20] = {gameClock().realNow(), 20, 600};
    openBag(game);
    EXPECT_EQ(spriteOf(game, "Item_20/Sprite_Item_"), "card_Back00");
}

TEST_F(Profiles, TheHistoryListsTheNewestThirtyAndNamesEachResult) {
    auto& history = HistoryInfoManager::Instance();
    for (int number = 1; number <= 35; ++number) {
        // Each stake is 1,000, and the result follows from what came back: 1,950 is a win, 1,000 a
        // tie and 0 a loss. These fall on the three newest games, the top three rows.
        const int64_t back = number == 35 ? 1950 : number == 34 ? 1000 : 0;
        // A card is four digits, two for the shape and two for the number: 0103 is the 3 of
        // diamonds, 0013 the king of spades, and 0000 no card.
        history.AddGame(number, 1000, back, "010300130000", "020903010000");
    }
    // After a restart the list has to come from what was stored, not from what was still in
    // memory.
    game.restart();
    game.reachLobby();
    if (!game.sees("Panel_Menu_")) game.tap("BTN_Menu");
    game.tap("Button_History_");
    game.expect("Panel_History_/Row_00");
    EXPECT_THAT(game.text("Row_00/Label_Time_"), testing::EndsWith("Seq : 35"));
    // Thirty rows from 35 downwards end at 6, since 35 - 29 = 6; games 5 to 1 are dropped.
    EXPECT_THAT(game.text("Row_29/Label_Time_"), testing::EndsWith("Seq : 6"));
    EXPECT_FALSE(game.sees("Row_30"));
    const std::pair<const char*, const char*> results[] = {{"Row_00", "WIN"}, {"Row_01", "TIE"}, {"Row_02", "LOSE"}};
    for (const auto& [row, word] : results) {
        EXPECT_EQ(game.text(fmt::format("{}/Label_WinTieLose_", row)), word) << row;
    }
    // Player 3 of diamonds and king of spades, banker 9 of hearts and ace of clovers, no third cards.
    struct Drawn {
        const char* side;
        int slot;
        const char* number;
        const char* suit;
    };
    const Drawn cards[] = {{"Player", 0, "3", "profile/Icon_Dia01"},
                           {"Player", 1, "K", "profile/Icon_Spade01"},
                           {"Banker", 0, "9", "profile/Icon_Heart01"},
                           {"Banker", 1, "A", "profile/Icon_Clover01"}};
    for (const Drawn& card : cards) {
        EXPECT_EQ(game.text(fmt::format("Row_00/Label_{}Number_{}", card.side, card.slot)), card.number);
        EXPECT_EQ(spriteOf(game, fmt::format("Row_00/Sprite_{}Shape_{}", card.side, card.slot)), card.suit);
    }
    EXPECT_FALSE(game.sees("Row_00/Card_Player_2"));
    EXPECT_FALSE(game.sees("Row_00/Card_Banker_2"));
    game.tap("Tap_HD");
    EXPECT_TRUE(game.sees("Panel_History_/Label_Empty_"));
}

TEST_F(Profiles, TheHistoryDrawsEachHandsCardsAndACardItCannotReadIsNone) {
    auto& history = HistoryInfoManager::Instance();
    // A card is its shape, then its number: {0, 1} is the ace of spades and {2, 13} the king of
    // hearts. The hand fills slots 0 and 1 and the board goes on from 2, so a board of three
    // leaves slots 5 and 6 empty.
    const PlayingCard hand[] = {{0, 1}, {2, 13}};
    const PlayingCard board[] = {{1, 10}, {3, 11}, {2, 2}};
    history.AddGame_HD(81, 1000, 0, hand, board);
    // A damaged stored hand: a shape past the four suits, digits that are not, a number past the king.
    platform::preferences().setString("History_BD000", "82:1000:2500:4:0409xx0101140305:5");
    // Both values are written before the restart, because the history reads its stored hands when
    // the game starts.
    platform::preferences().setInt("History_BD_Seq", 1);
    game.restart();
    game.reachLobby();
    if (!game.sees("Panel_Menu_")) game.tap("BTN_Menu");
    game.tap("Button_History_");
    game.tap("Tap_HD");
    game.expect("Panel_History_/Row_00");
    const std::pair<const char*, const char*> drawn[] = {{"0", "A"}, {"1", "K"}, {"2", "10"}, {"3", "J"}, {"4", "2"}};
    for (const auto& [slot, number] : drawn) {
        EXPECT_EQ(game.text(fmt::format("Row_00/Label_CardNumber_{}", slot)), number) << slot;
    }
    EXPECT_EQ(spriteOf(game, "Row_00/Sprite_CardShape_1"), "profile/Icon_Heart01");
    EXPECT_FALSE(game.sees("Row_00/Card_5"));
    EXPECT_FALSE(game.sees("Row_00/Card_6"));

    game.tap("Tap_BD");
    game.expect("Panel_History_/Row_00");
    for (const char* none : {"Card_0", "Card_1", "Card_2"}) EXPECT_FALSE(game.sees(fmt::format("Row_00/{}", none)));
    // Unreadable cards leave their slots empty and the rest do not move up: 04 is no shape, xx no
    // number and 14 past the king, while 0305 is the 5 of clovers and stays in slot 3.
    EXPECT_EQ(game.text("Row_00/Label_CardNumber_3"), "5");
    EXPECT_EQ(spriteOf(game, "Row_00/Sprite_CardShape_3"), "profile/Icon_Clover01");
    // The amounts of the damaged hand are still good: 2,500 back on 1,000 is a win.
    EXPECT_EQ(game.text("Row_00/Label_WinTieLose_"), "WIN");
}

TEST_F(Profiles, TheHistoryTabOpensOnTheGamePlayedLast) {
    // Go-Stop keeps no history of its own: its players see Baccarat's.
    for (const auto& [played, shown, tab] : {std::tuple{GAME_TYPE::BLACKJACK_SOLO, GAME_TYPE::BLACKJACK, "Tap_BJ"},
                                             std::tuple{GAME_TYPE::GOSTOP, GAME_TYPE::BACCARAT, "Tap_BC"}}) {
        // The tab is chosen from the player's current game type, so it has to be set before the
        // history opens.
        user().Set_GAME_TYPE(played);
        openOwnProfile(game);
        game.tap("BTN_Tap_History");
        const Node& marked = game.expect(fmt::format("Panel_History_/{}", tab));
        EXPECT_EQ(sharedWindow<Panel_History>().shownGame(), shown);
        EXPECT_TRUE(marked.get<ui::Toggle>()->isOn()) << tab;
        EXPECT_TRUE(popup().isOpen());
        // The history lies over the profile, which stays open beneath it, so it takes two back
        // keys: one for the history and one for the profile.
        game.back();
        game.back();
        game.expectGone("Panel_History_/Tap_BC");
    }
}

// Opened from the profile, the vault and the history have no strip of the menu's tabs: what they hold begins under
// their title, where from the menu it begins under the strip.
TEST_F(Profiles, TheVaultAndTheHistoryFromTheProfileBeginUnderTheirTitle) {
    struct Opening {
        const char* window;
        const char* tap;
        const char* first;
    };
    // The last entry of each is the topmost widget of the window's content, from which the free
    // room above it is measured.
    const Opening openings[] = {{"Panel_Bank_", "BTN_Bank", "Parent_MoneyType_"},
                                {"Panel_History_", "BTN_Tap_History", "Tap_BC"}};
    // The title's band and some room under it: the strip's row would take 76 more.
    const float nearest = (88 + 48) * screen().density();
    // Measures from the top edge of the content frame down to the top edge of its first widget, in
    // screen points.
    const auto room = [](const Opening& opening) {
        const ScreenBox frame = widgetOnScreen(std::string(opening.window) + "/Content_");
        const ScreenBox held = widgetOnScreen(opening.first);
        // Points count up the screen here.
        return frame.max.y - held.max.y;
    };
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.window);
        openOwnProfile(game);
        game.tap(opening.tap);
        game.wait(0.5);
        // The strip belongs to the menu, so one of its tabs is enough to tell whether it is there.
        EXPECT_FALSE(game.sees("MenuTab_Bank"));
        EXPECT_LE(room(opening), nearest);
        game.tap(std::string(opening.window) + "/BTN_Close");
        game.wait(0.5);
        // Closing the inner window may leave the profile open, so it is closed only if it is still
        // in view.
        if (game.sees("Panel_UserInfoManager_")) game.tap("Panel_UserInfoManager_/BTN_Exit");
    }
    game.tap("BTN_Menu");
    game.tap("Button_Bank_");
    game.wait(0.5);
    // Opened from the menu, the same windows have to exceed the limit they kept above, which shows
    // that the limit tells the two openings apart.
    EXPECT_GT(room(openings[0]), nearest);
    game.tap("MenuTab_History");
    game.wait(0.5);
    EXPECT_TRUE(game.sees("MenuTab_Bank"));
    EXPECT_GT(room(openings[1]), nearest);
}

TEST_P(Shots, TheBag) {
    Journey game(inLanguage());
    game.reachLobby();
    // Three days and an hour and a half, so the picture shows both a long and a short time left.
    practice::grantCardBack(game.server(), game.server().session(), 4, 3 * 86400);
    practice::grantCardBack(game.server(), game.server().session(), 9, 5400);
    game.wait(0.5);
    openBag(game);
    game.shot("profile_bag");
}

TEST_P(Shots, TheHistory) {
    Journey game(inLanguage());
    game.reachLobby();
    auto& history = HistoryInfoManager::Instance();
    // The three hands are a win, a loss and a tie by what came back, with and without third cards.
    history.AddGame(101, 10000, 19500, "010900130000", "020903010000");
    history.AddGame(102, 5000, 0, "000101120205", "030700000000");
    history.AddGame(103, 20000, 20000, "031000020000", "011300080000");
    const PlayingCard hand[] = {{0, 1}, {2, 13}};
    const PlayingCard board[] = {{1, 10}, {3, 11}, {2, 2}, {0, 9}, {1, 1}};
    history.AddGame_HD(201, 4000, 11000, hand, board);
    // An empty board: a hand that ended before any shared card was dealt.
    history.AddGame_HD(202, 2000, 0, hand, std::span<const PlayingCard>());
    history.AddGame_BJ(301, 2000, 4000, "20", "0", "18");
    history.AddGame_BJ(302, 2000, 2000, "19", "21", "19");
    openOwnProfile(game);
    game.tap("BTN_Tap_History");
    game.expect("Panel_History_/Row_00");
    game.shot("profile_history");
    game.tap("Tap_HD");
    game.expect("Panel_History_/Row_01");
    game.shot("profile_history_holdem");
    game.tap("Tap_BJ");
    game.expect("Panel_History_/Row_01");
    game.shot("profile_history_blackjack");
}

TEST_P(Shots, TheProfileItsRatesAndTheAvatars) {
    Journey game(inLanguage());
    game.reachLobby();
    practice::profileOf(game.server(), game.server().session().account()).byGame[0] = {.wins = 2, .losses = 1};
    game.server().session().send(
        SC_RST_MY_INFO_ETC{.MemberShip_ = MEMBERSHIP_TYPE::FIRSTCLASS, .MemberShip_Left_Sec_ = 86400 * 12});
    // With UseAmount_ at 1 the vault shows both balances undivided.
    game.server().session().send(SC_RST_BANK_BALANCE{
        .Status_ = BANK_STATUS::RUNNING, .Balance1_ = 120'000'000, .Balance2_ = 2'500'000, .UseAmount_ = 1});
    openOwnProfile(game);
    game.shot("profile_info");
    game.tap("Panel_UserInfoManager_/BTN_Tap_WinRate");
    game.wait(0.5);
    game.shot("profile_win_rate");
    // The button for changing the picture is on the info page, so the tab goes back there first.
    game.tap("BTN_Tap_UserInfo");
    game.tap("BTN_Picture_Change");
    game.tap("BTN_Profile_07");
    game.shot("profile_avatars");
}

TEST_P(Shots, AnotherPlayersProfileAtATable) {
    Journey game(inLanguage());
    // Set before the seat is tapped, so the record arrives changed; a level of 105 also brings the
    // badge into the picture.
    game.server().controls().rewrite<SC_RST_USER_INFO>([](SC_RST_USER_INFO& record) { record.Level_ = 105; });
    game.reachLobby();
    game.enterTable(GAME_TYPE::BACCARAT);
    game.tap("Seat_1/AvataBox_");
    game.expect("Panel_UserInfoManager_/Label_UserName_");
    game.shot("profile_at_table");
}

TEST_P(Shots, TheRobotsProfileAtGoStop) {
    Journey game(inLanguage());
    game.reachLobby();
    game.enterTable(GAME_TYPE::GOSTOP);
    game.tap("SeatInfo_GS_0/AvataBox_");
    game.waitUntil([] { return popup().isOpen(); }, "the profile");
    game.shot("profile_at_gostop");
}

}  // namespace
}  // namespace zelk::test
