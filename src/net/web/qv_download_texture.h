#pragma once

#include <functional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/node.h"
#include "engine/gfx/texture.h"

namespace zelk {

namespace ui {
class Picture;
}

// Shows a picture from the web in the <picture> of its node:
//     Photo_ = view.node("Photo").add<QvDownLoadTexture>();
// Only the picture that was asked for last is ever shown, so a recycled row cannot end up with its last owner's photo.
class QvDownLoadTexture : public Component {
public:
    // Downloads `url`, unless the node is inactive; deactivation abandons it. bHeight fits the height to the picture.
    void DrawPhoto(bool bHeight);
    // The same through the shared cache, without the callbacks.
    void DrawPhoto_LocalCache(bool bHeight);
    // An empty texture forgets the picture and leaves the widget as it is.
    void OnLoaded_Texture2D(const Texture& pTexture2D);

    // A texture lives as long as anyone holds it, so the two differ only in name.
    void RemovePhoto();
    void RemovePhoto_LocalCache() { RemovePhoto(); }

    void setColor(Color color);
    const Texture& texture() const { return mTex; }

    std::string url;
    // Given to the node after every draw and removal.
    Vec3 TextureScale{1};
    std::function<void()> onDownLoad_;
    std::function<void()> onDownLoadError_;

private:
    void onDisable() override { stopAllRoutines(); }

    ui::Picture& widget() const;
    Routine download(std::string address, bool bHeight);
    void show(const Texture& picture, bool fitHeight);
    void abandonRequest();

    Texture mTex;
    bool bHeight_ = false;
    // Tells the cache's answer to the latest request from those to earlier ones.
    int request_ = 0;
};

}  // namespace zelk
