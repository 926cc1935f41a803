/*
 * Plays picture downloads against a scripted web server. A draw call starts a download, settleWeb
 * lets it finish, and the test then looks at the widget's texture and at the events string that
 * the two callbacks append to. Whatever a test does between the draw and settleWeb therefore
 * happens while the answer is still outstanding.
 */
#include "net/web/qv_download_texture.h"

#include <gmock/gmock.h>

#include "support/scripted_web_server.h"
#include "support/test_platform.h"
#include "ui/picture.h"

namespace zelk::test {
namespace {

class PictureDownload : public testing::Test, public TestPlatform {
protected:
    PictureDownload() {
        server.answer("/tall.png", {engine::encodePng(engine::Image(3, 7))});
        server.answer("/wide.png", {engine::encodePng(engine::Image(200, 100))});
        server.answer("/text.png", {"<html>"});
        widget.setSize({10, 10});
        photo.onDownLoad_ = [this] { events += "shown "; };
        photo.onDownLoadError_ = [this] { events += "failed "; };
    }

    QvDownLoadTexture& at(const std::string& path) {
        photo.url = server.url(path);
        return photo;
    }

    ScriptedWebServer server;
    Node& node = world.scenes().root().createChild("Photo");
    ui::Picture& widget = node.add<ui::Picture>();
    QvDownLoadTexture& photo = node.add<QvDownLoadTexture>();
    std::string events;
};

TEST_F(PictureDownload, FitsTheHeightAndKeepsThePictureThroughFailures) {
    photo.TextureScale = {2, 2, 1};
    for (const char* path : {"/tall.png", "/missing.png", "/text.png"}) {
        at(path).DrawPhoto(true);
        settleWeb();
    }
    // The two failing draws add a single "failed " between them, and both leave the 3 by 7 picture
    // in place.
    EXPECT_EQ(events, "shown failed ");
    EXPECT_EQ(widget.texture().size(), Vec2(3, 7));
    // The height follows the picture's shape at the widget's width of 10: 10 * 7 / 3 is 23.3,
    // which ends as 23.
    EXPECT_EQ(widget.height(), 23);
    EXPECT_EQ(node.scale(), Vec3(2, 2, 1));
}

TEST_F(PictureDownload, ALateAnswerNeverReplacesANewerPicture) {
    at("/wide.png").DrawPhoto_LocalCache(false);
    settleWeb();
    // Nothing settles between the two draws, so the first is overtaken while still under way, once
    // for each way of drawing.
    for (const auto draw : {&QvDownLoadTexture::DrawPhoto, &QvDownLoadTexture::DrawPhoto_LocalCache}) {
        (at("/tall.png").*draw)(false);
        at("/wide.png").DrawPhoto_LocalCache(false);
        settleWeb();
        EXPECT_EQ(widget.texture().size(), Vec2(200, 100));
    }

    at("/tall.png").DrawPhoto(false);
    photo.RemovePhoto();
    settleWeb();
    EXPECT_FALSE(widget.texture());
    // Pictures were shown above, yet no callback ran, because each draw here passed false.
    EXPECT_EQ(events, "");
}

TEST_F(PictureDownload, HidingOrDestroyingAbandonsTheDownload) {
    at("/tall.png").DrawPhoto(false);
    node.setActive(false);
    // A draw on an inactive node must not come through later either, once the node is active
    // again.
    photo.DrawPhoto(false);
    node.setActive(true);
    settleWeb();
    EXPECT_FALSE(widget.texture());

    at("/wide.png").DrawPhoto_LocalCache(true);
    node.destroy();
    // The node is gone, so only the fixture's own string is still looked at.
    settleWeb();
    EXPECT_EQ(events, "");
}

}  // namespace
}  // namespace zelk::test
