// Reading any bytes back into settings: no crash, and what it reads always writes again.
#include "configimport.h"
#include "configtext.h"
#include "fuzzinput.h"

#include <QDateTime>

using namespace Tessaro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    const QByteArrayView text(reinterpret_cast<const char *>(bytes), qsizetype(size));
    // The file as read writes back as read: a second reading of the text gives the same text.
    const ConfigFile file = ConfigFile::read(text.toByteArray());
    FuzzInput::require(ConfigFile::read(file.text()).text() == file.text(), "the file writes back as it reads");
    const auto imported = importConfiguration(text);
    if (!imported)
        return 0;
    FuzzInput::require(imported->lights > 0, "a layout is read only from lights");
    FuzzInput::require(!imported->layoutExact || imported->lightsDiffering == 0, "exact means no light differs");
    FuzzInput::require(imported->lightsDiffering <= imported->lights, "the lights that differ are the file's");
    FuzzInput::require(imported->differingLights.size() <= imported->lightsDiffering
                           && (imported->lightsDiffering == 0) == imported->differingLights.isEmpty(),
                       "the lights that differ are named");
    FuzzInput::require(imported->layoutExact || imported->settings.ownLayout, "a layout the fields miss is kept");
    // Settings that a file gave are settings the writer takes, unless a text holds a control
    // character or a fraction does not read.
    (void)buildConfigText(imported->settings, QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    return 0;
}
