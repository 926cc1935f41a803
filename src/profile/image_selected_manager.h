#pragma once

#include "foundation/base_singleton.h"
#include "foundation/unbuilt.h"

namespace zelk {

enum class PHOTO_UPLOAD_TYPE : uint8_t { USER, FAMILY_MARK };

// Takes a picture from the gallery to the server.
class ImageSelectedManager : public BaseSingleton<ImageSelectedManager> {
public:
    void OpenAlbum(PHOTO_UPLOAD_TYPE) { Unbuilt("profile photos"); }
};

}  // namespace zelk
