/*
 * Fetches the language number that the header's members pass on.
 */
#include "localization/LocalizedStringBuilder.h"

#include "localization/LanguageSource.h"

namespace vd {

int LocalizedStringBuilder::CurrentLanguage() {
    return LanguageSource::Current();
}

}  // namespace vd
