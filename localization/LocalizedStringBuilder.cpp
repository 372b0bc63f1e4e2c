#include "localization/LocalizedStringBuilder.h"

#include "profile/PlayerData.h"

namespace vd {

int LocalizedStringBuilder::CurrentLanguage() {
    return PlayerData::Instance().Language();
}

}  // namespace vd
