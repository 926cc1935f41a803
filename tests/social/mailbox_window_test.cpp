/*
 * Checks what a mail shows in its row and which mails a collect-all takes. Each test builds
 * MAIL_DATA records, with present() or by hand, passes them to lookOfMail or mailsCollectedByAll
 * and compares the returned values. The texts and amounts depend on two process-wide settings, the
 * client edition and the language, so the fixture starts every test in English and puts the
 * edition back after it.
 */
#include <gtest/gtest.h>

#include "foundation/const_values.h"
#include "foundation/enums/client_type.h"
#include "foundation/enums/language_type.h"
#include "foundation/enums/reward_type.h"
#include "foundation/foundation_fixture.h"
#include "foundation/setting_info_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "social/panel_mail_v2.h"

namespace zelk {
namespace {

class MailRows : public test::WithFoundation {
protected:
    MailRows() { SettingInfoManager::Instance().SetLanguage(LANGUAGE_TYPE::ENGLISH); }
    // The edition is a static that outlives the test, so it goes back to the value that edition_
    // took at construction. The language is not put back here: the next MailRows constructor sets
    // English again.
    ~MailRows() override { ConstValues::CLIENT_TYPE_ = edition_; }

    static MAIL_DATA present(REWARD_TYPE type, int64_t value, int32_t sub = 0,
                             MAIL_TYPE kind = MAIL_TYPE::PRESENT_ADMIN) {
        MAIL_DATA mail{.Type_ = kind, .Seq_ = 7};
        mail.RewardInfo_.RewardType_ = type;
        mail.RewardInfo_.RewardValue_ = value;
        mail.RewardInfo_.SubInfo_ = sub;
        return mail;
    }

    CLIENT_TYPE edition_ = ConstValues::CLIENT_TYPE_;
};

TEST_F(MailRows, EachPresentShowsItsIconTypeTextAndAmount) {
    ConstValues::CLIENT_TYPE_ = CLIENT_TYPE::ASIA;
    struct Case {
        MAIL_DATA mail;
        _ITEM_TYPE icon;
        std::string typeText;
        std::string value;
    };
    // The reward type alone does not decide a row: a CHIP reward in a PRESENT_MEMBERSHIP_3 mail
    // takes the membership's icon and text but still shows its amount, $ 100. A name change shows
    // no amount, though its value is 1.
    const Case cases[] = {
        {present(REWARD_TYPE::CHIP, 1500), _ITEM_TYPE::CHIP, "", "$ 1,500"},
        {present(REWARD_TYPE::GEM, 50, 0, MAIL_TYPE::PRESENT_FROM_USER), _ITEM_TYPE::GEM,
         tr(STRING_NUMBER::FRIEND_PRESENT), "50"},
        {present(REWARD_TYPE::NAME_CHANGE, 1), _ITEM_TYPE::NAME_CHANGE, tr(STRING_NUMBER::CHANGE_NICKNAME), ""},
        {present(REWARD_TYPE::KEY, 3), _ITEM_TYPE::KEY, tr(STRING_NUMBER::WORD_RANDOM_BOX_KEY), "3"},
        {present(REWARD_TYPE::CHIP, 100, 0, MAIL_TYPE::PRESENT_MEMBERSHIP_3), _ITEM_TYPE::MEMBERSHIP_3,
         tr(STRING_NUMBER::MEMBERSHIP_PRESENT), "$ 100"},
        {present(REWARD_TYPE::EMOTICON, 2), _ITEM_TYPE::GIFT, "", "2"},
    };
    for (const Case& c : cases) {
        const MailRowLook look = lookOfMail(c.mail);
        SCOPED_TRACE(toInt(c.mail.RewardInfo_.RewardType_));
        EXPECT_TRUE(look.hasIcon);
        EXPECT_EQ(look.background, MailRowLook::_BG_TYPE::WHITE);
        EXPECT_EQ(look.icon, c.icon);
        EXPECT_EQ(look.typeText, c.typeText);
        EXPECT_EQ(look.valueText, c.value);
    }
}

TEST_F(MailRows, TextMailsHaveNoIconAndKoreanReadersSeeNumberWords) {
    MAIL_DATA text{.Type_ = MAIL_TYPE::TEXT_ADMIN, .Seq_ = 3};
    const MailRowLook look = lookOfMail(text);
    EXPECT_FALSE(look.hasIcon);
    EXPECT_EQ(look.background, MailRowLook::_BG_TYPE::NOTICE);
    EXPECT_EQ(look.typeText, tr(STRING_NUMBER::ADMIN_MESSAGE));
    EXPECT_EQ(look.valueText, "");

    ConstValues::CLIENT_TYPE_ = CLIENT_TYPE::ASIA;
    SettingInfoManager::Instance().SetLanguage(LANGUAGE_TYPE::KOREAN);
    // 만 is ten thousand, so 2,500,000 / 10,000 = 250. This form has no dollar sign, unlike the
    // English $ 1,500.
    EXPECT_EQ(lookOfMail(present(REWARD_TYPE::CHIP, 2500000)).valueText, "250만");
}

TEST_F(MailRows, ACollectionCardPastTheDeckIsTheJoker) {
    // Cards count from 0, so 51 is the last of 52 and 52 the first past the deck.
    const MailRowLook last = lookOfMail(present(REWARD_TYPE::CARD_COLLECTION, 1, 51));
    const MailRowLook past = lookOfMail(present(REWARD_TYPE::CARD_COLLECTION, 1, 52));
    EXPECT_EQ(last.icon, _ITEM_TYPE::ONDRA_CARD);
    EXPECT_EQ(last.iconSprite, "cards/Clover_13");
    EXPECT_EQ(past.iconSprite, "cards/joker");
    EXPECT_EQ(past.iconSprite, lookOfMail(present(REWARD_TYPE::CARD_COLLECTION, 1, 200)).iconSprite);
    EXPECT_EQ(last.valueText, "");
}

TEST_F(MailRows, CollectingEverythingTakesOnlySimplePresentsInListOrder) {
    // The two presents that are taken stand second and fourth, among a card, a random pocket and a
    // text mail that stay behind.
    const std::vector<MAIL_DATA> tab{present(REWARD_TYPE::CARD, 1), present(REWARD_TYPE::CHIP, 10),
                                     present(REWARD_TYPE::RANDOM_POCKET, 1), present(REWARD_TYPE::LOTTERY, 2),
                                     MAIL_DATA{.Type_ = MAIL_TYPE::TEXT_ADMIN}};
    const std::vector<MAIL_DATA> taken = mailsCollectedByAll(tab);
    // Fatal on failure, since the next lines index both elements.
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].RewardInfo_.RewardType_, REWARD_TYPE::CHIP);
    EXPECT_EQ(taken[1].RewardInfo_.RewardType_, REWARD_TYPE::LOTTERY);
    EXPECT_TRUE(mailsCollectedByAll({present(REWARD_TYPE::CARD, 1)}).empty());
}

}  // namespace
}  // namespace zelk
