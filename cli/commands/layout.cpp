#include "clicommon.h"

#include <cstdio>

namespace Tessaro::Cli {

int tvLayout(const Options &options)
{
    const auto counts = countsForTv(*options.tv);
    if (!counts)
        return usageError(counts.error());
    Settings settings;
    applyLedCounts(settings, *counts);
    QByteArray text = "[LEDsettings]\n";
    for (const Field &field : settingsFields()) {
        // The six counts; where the strip starts is not the TV's to say.
        if (field.kind == FieldKind::WholeNumber && field.member != FieldMember(&Settings::startOffset))
            text.append(field.storedKey).append('=').append(QByteArray::number(settings.*std::get<int Settings::*>(field.member))).append('\n');
    }
    if (counts->gap > 0 && counts->bottomLeft + counts->bottomRight == 0)
        std::fputs("tessaro-cli: the stand is as wide as the picture: the bottom row has no LEDs\n", stderr);
    std::fprintf(stderr, "tessaro-cli: a picture of %s x %s cm, %d LEDs in all\n",
                 qPrintable(QString::number(counts->widthMetres * 100, 'f', 1)),
                 qPrintable(QString::number(counts->heightMetres * 100, 'f', 1)), counts->total());
    return writeToStandardOutput(text);
}

} // namespace Tessaro::Cli
