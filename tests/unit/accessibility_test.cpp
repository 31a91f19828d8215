// What a screen reader reads, through Qt's accessibility interface: the hall
// before and after the player's pointer has passed over it, a dialogue, the
// message list, the map, the inventory's slots and a notice box.
#include "dialogues/dwarf_dialogue.h"
#include "dialogues/nun_dialogue.h"
#include "game_fixture.h"
#include "kit/boxes.h"
#include "locations/restaurant_hall.h"
#include "locations/desert_map.h"
#include "windows/inventory.h"
#include "windows/message_window.h"
#include "windows/music_window.h"

#include <QAccessible>
#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace {

struct Spoken {
    QAccessible::Role role;
    QString name;
    bool operator==(const Spoken &) const = default;
};

void PrintTo(const Spoken &s, std::ostream *os) { *os << int(s.role) << " \"" << s.name.toStdString() << '"'; }

// Everything under a widget, depth first, as a screen reader walks it.
QList<Spoken> readAloud(QObject *root)
{
    QList<Spoken> out;
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *iface) {
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface *child = iface->child(i);
            out.append({child->role(), child->text(QAccessible::Name)});
            walk(child);
        }
    };
    walk(QAccessible::queryAccessibleInterface(root));
    return out;
}

QString nameOf(QObject *object) { return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name); }

}  // namespace

using AccessibilityTest = GameTest;

TEST_F(AccessibilityTest, TheHallReadsItsHintsOnceHoveredAndLeavesTheSceneryOut)
{
    Form2->Show();
    // Before any hover, what the player can act on reads by its layout's short
    // name (the English "Exit" in Russian); the background is scenery.
    EXPECT_EQ(readAloud(Form2->widget()),
              (QList<Spoken>{{QAccessible::Button, QStringLiteral("Карлик")},
                             {QAccessible::Button, QStringLiteral("Дик")},
                             {QAccessible::Button, QStringLiteral("Выход")},
                             {QAccessible::Button, QStringLiteral("Стол")},
                             {QAccessible::Button, QStringLiteral("Инвентарь")}}));
    EXPECT_EQ(nameOf(Form2->widget()), QStringLiteral("Ресторан")) << "the window is named by the place";

    for (kit::Control *c : {static_cast<kit::Control *>(Form2->Image1), static_cast<kit::Control *>(Form2->Image2),
                            static_cast<kit::Control *>(Form2->Image3), static_cast<kit::Control *>(Form2->SpeedButton2),
                            static_cast<kit::Control *>(Form2->Image5)})
        move(c);

    EXPECT_EQ(readAloud(Form2->widget()),
              (QList<Spoken>{{QAccessible::Graphic, QStringLiteral("Хорошо освященный ресторан!")},
                             {QAccessible::Button, QStringLiteral("Вы видите карлика, поющего что-то под нос!")},
                             {QAccessible::Button, QStringLiteral("Вы видите серьезного мужчину с кейсом!")},
                             {QAccessible::Button, QStringLiteral("Выход из ресторана!")},
                             {QAccessible::Button, QStringLiteral("Стол")},
                             {QAccessible::Button, QStringLiteral("Инвентарь")}}));
    // The exit's caption and the dwarf's short name are still there, as descriptions.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Form2->SpeedButton2->widget())->text(QAccessible::Description),
              QStringLiteral("Exit"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Form2->Image2->widget())->text(QAccessible::Description),
              QStringLiteral("Карлик"));
}

TEST_F(AccessibilityTest, ADialogueReadsTheLineAndTheOptionsButNotThePortrait)
{
    Form2->Show();
    click(Form2->Image2);
    ASSERT_TRUE(Form3->Visible());

    const QList<Spoken> spoken = readAloud(Form3->widget());
    const auto said = [&](QAccessible::Role role, const QString &text) {
        return std::count(spoken.begin(), spoken.end(), Spoken{role, text});
    };
    EXPECT_EQ(said(QAccessible::StaticText, Form3->Label3->Caption()), 1) << "the dwarf's line";
    // The options are things to press, named by their text, as is the trade spot.
    EXPECT_EQ(said(QAccessible::Button, Form3->Label1->Caption()), 1);
    EXPECT_EQ(said(QAccessible::Button, Form3->Label2->Caption()), 1);
    EXPECT_EQ(said(QAccessible::Button, Form3->Label4->Caption()), 1);
    EXPECT_EQ(said(QAccessible::Button, QStringLiteral("Торговать")), 1);
    EXPECT_EQ(nameOf(Form3->widget()), QStringLiteral("Карлик"));

    // A screen two people share is named by the one speaking.
    Form8->WriteOfficeOpening();
    EXPECT_EQ(nameOf(Form8->widget()), QStringLiteral("Лара"));
    Form8->WriteEntranceOpening();
    EXPECT_EQ(nameOf(Form8->widget()), QStringLiteral("Монахиня"));
    for (const Spoken &s : spoken)
        EXPECT_NE(s.role, QAccessible::Graphic) << "portrait and footer have no hint: " << s.name.toStdString();

    // A new line reads as written. (Its change event goes out only through a
    // platform accessibility bridge, which the offscreen platform lacks.)
    const QString before = Form3->Label3->Caption();
    click(Form3->Label1);
    ASSERT_NE(Form3->Label3->Caption(), before);
    EXPECT_EQ(nameOf(Form3->Label3->widget()), Form3->Label3->Caption());
}

TEST_F(AccessibilityTest, TheMessageListReadsItsLines)
{
    Form2->Show();
    click(Form2->Image5);  // the table
    click(Form2->Image5);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(mess->meme->widget());
    ASSERT_EQ(list->role(), QAccessible::List);
    QStringList lines;
    for (int i = 0; i < list->childCount(); ++i)
        lines << list->child(i)->text(QAccessible::Name);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("Стол!"), QStringLiteral("Стол!")}));
}

TEST_F(AccessibilityTest, MapPlacesSlotsAndBarsReadWhatTheyStandFor)
{
    // The map's "o" buttons by their places, its bar by what it measures.
    EXPECT_EQ(nameOf(pust->SpeedButton1->widget()), QStringLiteral("Ресторан"));
    EXPECT_EQ(nameOf(pust->SpeedButton3->widget()), QStringLiteral("Бар \"Хлам\""));
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(pust->ProgressBar1->widget());
    EXPECT_EQ(bar->text(QAccessible::Name), QStringLiteral("Дорога"));
    EXPECT_EQ(bar->text(QAccessible::Value), QStringLiteral("0"));
    // An empty slot is "пусто"; the item the game writes there reads as written.
    EXPECT_EQ(nameOf(inv->SpeedButton2->widget()), QStringLiteral("пусто"));
    inv->SpeedButton2->SetCaption(QStringLiteral("Аптечка"));
    EXPECT_EQ(nameOf(inv->SpeedButton2->widget()), QStringLiteral("Аптечка"));
    inv->SpeedButton2->SetCaption(QStringLiteral("X"));
    EXPECT_EQ(nameOf(inv->SpeedButton2->widget()), QStringLiteral("пусто"));
    // The music window is named for the player; its caption bar keeps its title.
    EXPECT_EQ(nameOf(music->widget()), QStringLiteral("Музыка"));
    EXPECT_EQ(music->widget()->windowTitle(), QStringLiteral("Перенеси меня"));
    EXPECT_EQ(nameOf(music->FileListBox1->widget()), QStringLiteral("Музыка"));
}

TEST_F(AccessibilityTest, NoticeAndErrorBoxesReadTheirText)
{
    kit::Application::setTitle(QStringLiteral("Tarnvale(Demo)"));
    const QString text = QStringLiteral("Незнакомец, помоги нам!");
    for (const bool error : {false, true}) {
        QString name, description;
        QStringList texts;
        QTimer::singleShot(0, [&] {
            QWidget *box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
            name = iface->text(QAccessible::Name);
            description = iface->text(QAccessible::Description);
            texts = [&] {
                QStringList all;
                for (int i = 0; i < iface->childCount(); ++i)
                    all << iface->child(i)->text(QAccessible::Name);
                return all;
            }();
            box->close();
        });
        kit::DialogBoxes boxes;
        error ? boxes.error(text) : boxes.notice(text);
        EXPECT_EQ(name, QStringLiteral("Tarnvale(Demo)"));
        EXPECT_EQ(description, text);
        EXPECT_TRUE(texts.contains(text)) << texts.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("OK")));
    }
}
