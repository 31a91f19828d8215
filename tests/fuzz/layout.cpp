// The layout loader: any text loads onto the screen class it names, or fails
// with kit::Error; never a crash, an overflow or a leak.
#include "app/intro_screen.h"
#include "app/title_screen.h"
#include "dialogues/bill_dialogue.h"
#include "dialogues/dick_dialogue.h"
#include "dialogues/dwarf_dialogue.h"
#include "dialogues/guard_dialogue.h"
#include "dialogues/james_dialogue.h"
#include "dialogues/nun_dialogue.h"
#include "dialogues/punk_girl_dialogue.h"
#include "dialogues/sage_dialogue.h"
#include "dialogues/scared_man_dialogue.h"
#include "dialogues/tanya_dialogue.h"
#include "dialogues/vic_dialogue.h"
#include "kit/application.h"
#include "kit/layout.h"
#include "locations/agency_office.h"
#include "locations/agency_yard.h"
#include "locations/bar_back_room.h"
#include "locations/bar_hall.h"
#include "locations/bar_storeroom.h"
#include "locations/civil_shop.h"
#include "locations/civil_square.h"
#include "locations/desert_map.h"
#include "locations/explosion.h"
#include "locations/restaurant_entrance.h"
#include "locations/restaurant_hall.h"
#include "locations/sages_hall.h"
#include "tests/fuzz/headless_app.h"
#include "windows/inventory.h"
#include "windows/message_window.h"
#include "windows/music_window.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <memory>

namespace {

// Every screen class of the game, so a layout meets the handlers it names.
std::unique_ptr<kit::Form> makeScreen(const QByteArray &className)
{
    static const QHash<QByteArray, std::function<kit::Form *()>> screens = {
        {"TForm1", [] { return new TForm1; }},   {"TForm2", [] { return new TForm2; }},
        {"TForm3", [] { return new TForm3; }},   {"TForm4", [] { return new TForm4; }},
        {"Tinv", [] { return new Tinv; }},       {"Tcan", [] { return new Tcan; }},
        {"TForm7", [] { return new TForm7; }},   {"TForm8", [] { return new TForm8; }},
        {"Tpust", [] { return new Tpust; }},     {"Tbarh", [] { return new Tbarh; }},
        {"Tagen", [] { return new Tagen; }},     {"TForm12", [] { return new TForm12; }},
        {"TForm13", [] { return new TForm13; }}, {"Tbarh2", [] { return new Tbarh2; }},
        {"Tbarhb", [] { return new Tbarhb; }},   {"TForm16", [] { return new TForm16; }},
        {"Tmess", [] { return new Tmess; }},     {"Tboom", [] { return new Tboom; }},
        {"TForm19", [] { return new TForm19; }}, {"Tageni", [] { return new Tageni; }},
        {"TForm21", [] { return new TForm21; }}, {"Tmusic", [] { return new Tmusic; }},
        {"Tvideo", [] { return new Tvideo; }},   {"Tcivil", [] { return new Tcivil; }},
        {"TForm25", [] { return new TForm25; }}, {"Tmuin", [] { return new Tmuin; }},
        {"TForm27", [] { return new TForm27; }}, {"Tdfin", [] { return new Tdfin; }},
    };
    const auto make = screens.value(className);
    return std::unique_ptr<kit::Form>(make ? make() : new TForm1);
}

QTemporaryDir *folder = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    startHeadlessApplication();
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString path = folder->filePath(QStringLiteral("layout.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(text);
    file.close();
    static const QRegularExpression classField(QStringLiteral("\"class\"\\s*:\\s*\"(\\w+)\""));
    const auto screen = makeScreen(classField.match(QString::fromUtf8(text)).captured(1).toLatin1());
    try {
        kit::LayoutLoader::load(screen.get(), path);
    } catch (const kit::Error &) {
    }
    return 0;
}
