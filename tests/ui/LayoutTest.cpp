/*
 * Checks that a new TForm1 has the widget tree, geometry, captions, fonts, colours, flags and
 * stacking that the tables here spell out. The Add...Rows functions turn the layout into data rows
 * whose tag is the control's object name. The controls test finds the widget by that tag and
 * compares it with its ControlRow, using ContentOf, TextRole and ColorOf to translate between
 * widget and table. The other tests cover what a single row cannot show: sibling order, the form's
 * arrays and the state once the window is on screen. Each test function and each data row gets its
 * own form from init, so changes made in one cannot reach the next.
 */
#include "UiTestMain.h"

#include "SampleText.h"
#include "TBitBtn.h"
#include "TButton.h"
#include "TEdit.h"
#include "TGroupBox.h"
#include "TLabel.h"
#include "TMemo.h"
#include "TPanel.h"
#include "TStaticText.h"
#include "Unit1.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>

#include <memory>

namespace {

// Expected as an actual value: TabOrder() must return -1. The rows that leave tabOrder at this
// default are the TLabel ones.
constexpr int NoTabOrder = -1;
// Never compared with a control; it tells the controls test to skip the tab order check. It must
// stay different from NoTabOrder and from real positions, which start at 0.
constexpr int AnyTabOrder = -2;

// The family is compared with what QFontInfo resolves, not with the name that was requested, so
// the Liberation fonts must be installed or the rows fail on the substitute's name. The size is in
// pixels, not points.
struct ExpectedFont {
    QString family;
    int pixels;
    bool bold;
    bool italic;
    TColor color;
};

// clWindowText follows the application palette while clBlack is fixed at 0, 0, 0, so WindowFont
// and BlackSans are different expectations even where both happen to look black.
const ExpectedFont WindowFont{"Liberation Sans", 11, false, false, clWindowText};
const ExpectedFont BlackSans{"Liberation Sans", 11, false, false, clBlack};
const ExpectedFont GreenMono{"Liberation Mono", 19, true, false, clGreen};
const ExpectedFont GreenHeading{"Liberation Serif", 16, true, true, clGreen};

// Rows fill this by position in braces, so the order of the fields matters and a new field belongs
// at the end with a default. The flags are the control's own, regardless of its parents.
struct ControlRow {
    QString kind;
    QString parent; // "Form1" is the window's client area
    // Relative to the parent, as QWidget::geometry() reports it. A control in GroupBox2 at x 40
    // therefore sits at x 640 of Panel1, because the group starts at 600.
    QRect bounds;
    QByteArray content; // Windows-1252; null where the control has none
    ExpectedFont font;
    bool enabled = true;
    bool visible = true;
    int tabOrder = NoTabOrder;
};

// The test writes its expected captions as Latin-1, which Windows-1252 agrees with here.
QByteArray Bytes(const char16_t* text) {
    // Each character becomes one byte, for example U+00E4 becomes 0xE4. Captions must stay clear
    // of characters that Windows-1252 keeps in 0x80 to 0x9F, since Latin-1 assigns that range
    // differently.
    return QString::fromUtf16(text).toLatin1();
}

// Fixed colours map to constants, while the system colours are looked up in the palette of the
// running application. The ExpectedFont constants are built before main, when no application
// exists, so they keep the TColor and leave the lookup to the running test.
QColor ColorOf(TColor color) {
    switch (color) {
    case clBlack:
        return QColor(0, 0, 0);
    case clGreen:
        return QColor(0, 128, 0);
    case clRed:
        return QColor(255, 0, 0);
    case clMaroon:
        return QColor(128, 0, 0);
    case clWindowText:
        return QGuiApplication::palette().color(QPalette::Active, QPalette::WindowText);
    case clBtnFace:
        // Leaves the switch for the return below, which yields the palette's Window colour; a
        // value without a case of its own ends there too.
        break;
    }
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Window);
}

// The palette role each kind paints its text with.
QPalette::ColorRole TextRole(const QWidget& widget) {
    // Line edits and plain text edits draw with the Text role. Reading WindowText for them would
    // compare a colour that never reaches the screen.
    if (qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QPlainTextEdit*>(&widget)) {
        return QPalette::Text;
    }
    if (qobject_cast<const QAbstractButton*>(&widget)) {
        return QPalette::ButtonText;
    }
    return QPalette::WindowText;
}

// Tries one class after another because the text accessor differs: Caption() for buttons, labels
// and groups, Text() for the edit and the memo. TBitBtn rows carry captions too, so they pass only
// if the cast to TButton accepts a TBitBtn. A kind not listed gives an empty result.
QByteArray ContentOf(QWidget& widget) {
    std::string content;
    if (auto* button = qobject_cast<TButton*>(&widget)) {
        content = button->Caption();
    } else if (auto* edit = qobject_cast<TEdit*>(&widget)) {
        content = edit->Text();
    } else if (auto* memo = qobject_cast<TMemo*>(&widget)) {
        content = memo->Text();
    } else if (auto* label = qobject_cast<TLabel*>(&widget)) {
        content = label->Caption();
    } else if (auto* text = qobject_cast<TStaticText*>(&widget)) {
        content = text->Caption();
    } else if (auto* group = qobject_cast<TGroupBox*>(&widget)) {
        content = group->Caption();
    }
    return QByteArray::fromStdString(content);
}

// The tag doubles as the lookup key in the controls test, so it must be the exact object name. The
// temporary behind qPrintable lives only to the end of the statement, which is enough because
// newRow copies the tag.
void AddRow(const QString& name, const ControlRow& row) {
    QTest::newRow(qPrintable(name)) << row;
}

QString Name(const char* kind, int number) {
    return QStringLiteral("%1%2").arg(kind).arg(number);
}

// Controls that follow no numeric pattern. Panel1 passes {} as content, which makes a null
// QByteArray and switches off the text check; an empty string literal would instead demand an
// empty caption.
void AddFixedRows() {
    AddRow("Label28", {"TLabel", "Form1", {952, 88, 22, 22}, "EN", GreenMono});
    AddRow("Panel1", {"TPanel", "Form1", {0, 0, 1233, 761}, {}, WindowFont, true, true, 0});
    AddRow("GroupBox1",
           {"TGroupBox", "Panel1", {8, 48, 569, 697}, "Eingabeseite", WindowFont, true, true, 0});
    AddRow("GroupBox2", {"TGroupBox",
                         "Panel1",
                         {600, 0, 625, 689},
                         "Ausgabeseite",
                         {"Liberation Sans", 11, false, false, clRed},
                         true,
                         true,
                         1});
    AddRow("StaticText1", {"TStaticText",
                           "Panel1",
                           {8, 16, 455, 26},
                           Bytes(u"Statistische Häufigkeitsverteilung von Zeichen in Texten"),
                           {"Liberation Serif", 19, true, true, clMaroon},
                           true,
                           true,
                           2});
    AddRow("GroupBox3", {"TGroupBox",
                         "GroupBox1",
                         {8, 504, 545, 185},
                         "Programmablaufsteuerung",
                         WindowFont,
                         true,
                         true,
                         0});
    AddRow("Memo1", {"TMemo",
                     "GroupBox1",
                     {8, 24, 545, 465},
                     QByteArray::fromStdString(SampleText()),
                     {"Liberation Mono", 13, true, false, clWindowText},
                     true,
                     true,
                     1});
    AddRow("StaticText3",
           {"TStaticText", "GroupBox2", {24, 24, 51, 23}, "aktuell", GreenHeading, true, true, 27});
    AddRow("StaticText56", {"TStaticText",
                            "GroupBox2",
                            {208, 24, 102, 23},
                            "sortierte Folge",
                            GreenHeading,
                            true,
                            true,
                            53});
    // Hidden through its own flag. The controls inside it still expect visible = true in
    // AddBigramRows, because their own flags are set.
    AddRow("GroupBox4", {"TGroupBox",
                         "GroupBox2",
                         {336, 16, 281, 665},
                         "Bi- und Trigramme",
                         BlackSans,
                         true,
                         false,
                         54});
}

void AddCommandRows() {
    // The buttons share one size, 257 by 25, and are all visible, so only position, caption,
    // enabled flag and tab order vary. Captions are compared raw, with the ampersand of the
    // keyboard shortcut included.
    const auto button = [](const char* name, const char* kind, int left, int top,
                           const QByteArray& caption, bool enabled, int tabOrder) {
        AddRow(name, {kind,
                      "GroupBox3",
                      {left, top, 257, 25},
                      caption,
                      WindowFont,
                      enabled,
                      true,
                      tabOrder});
    };
    button("Button1", "TButton", 8, 24, "Text bereinigen", true, 0);
    button("BitBtn1", "TBitBtn", 280, 144, Bytes(u"S&chließen"), true, 1);
    button("Button2", "TButton", 8, 64, Bytes(u"Aktuelle Häufigkeitsverteilung"), false, 2);
    AddRow("Edit55", {"TEdit",
                      "GroupBox3",
                      {280, 24, 81, 24},
                      "0",
                      {"Liberation Sans", 13, true, false, clWindowText},
                      false,
                      true,
                      3});
    AddRow("StaticText55", {"TStaticText",
                            "GroupBox3",
                            {400, 32, 134, 19},
                            "Zeichen aktuell im Text",
                            {"Liberation Serif", 13, true, false, clRed},
                            true,
                            false,
                            4});
    button("BitBtn2", "TBitBtn", 280, 64, "&Wiederholen", false, 5);
    button("Button3", "TButton", 8, 104, Bytes(u"Fünferblöcke generieren"), false, 6);
    button("BitBtn3", "TBitBtn", 280, 104, Bytes(u"aktuellen Text löschen"), true, 7);
    button("Button4", "TButton", 8, 144, "Bi- und Trigramme suchen", false, 8);
}

// Builds three controls for each letter, 24 pixels apart: row 1 (A) has its top at 56, row 26 (Z)
// at 656. The hidden share labels all expect the same text, "Label1".
void AddLetterRows() {
    for (int row = 1; row <= 26; ++row) {
        const int top = 56 + 24 * (row - 1);
        const QByteArray letter(1, static_cast<char>('A' + row - 1));
        // StaticText3 is the heading "aktuell", so the letters skip that number: A is StaticText2,
        // B is StaticText4 and Z is StaticText28. The tab order skips 27 for the same heading: A
        // has 26, B has 28 and Z has 52.
        const int letterNumber = row == 1 ? 2 : row + 2;
        const int letterTabOrder = row == 1 ? 26 : row + 26;
        AddRow(Name("StaticText", letterNumber), {"TStaticText",
                                                  "GroupBox2",
                                                  {16, top, 15, 26},
                                                  letter,
                                                  GreenMono,
                                                  true,
                                                  true,
                                                  letterTabOrder});
        AddRow(Name("Edit", row),
               {"TEdit", "GroupBox2", {40, top, 57, 21}, "0", BlackSans, true, true, row - 1});
        AddRow(Name("Label", row), {"TLabel",
                                    "GroupBox2",
                                    {104, top + 8, 45, 13},
                                    "Label1",
                                    {"Liberation Sans", 11, true, true, clBlack},
                                    true,
                                    false});
    }
}

// The rank column is parented to the client area, not to GroupBox2, so its coordinates are
// relative to the window even though it appears over that group.
void AddRankRows() {
    for (int rank = 1; rank <= 26; ++rank) {
        const int top = 64 + 24 * (rank - 1);
        const bool withoutStop = rank == 17 || rank == 18;
        const QByteArray caption = QByteArray::number(rank) + (withoutStop ? "" : ".");
        // One-digit ranks start 8 pixels further right. From 10 on the caption starts at 816 and
        // is 37 wide, except 17 and 18, which have no full stop and are 26 wide.
        const QRect captionBounds = rank <= 9     ? QRect(824, top, 26, 26)
                                    : withoutStop ? QRect(816, top, 26, 26)
                                                  : QRect(816, top, 37, 26);
        AddRow(Name("StaticText", 28 + rank), {"TStaticText", "Form1", captionBounds, caption,
                                               GreenMono, true, true, AnyTabOrder});
        // Edit29 belongs to the bigram list, so the fields run Edit28, Edit30, Edit31 and so on;
        // rank 26 gives Edit54. Tab orders start at 1 because Panel1 holds 0 among the same
        // siblings.
        const int field = rank == 1 ? 28 : 28 + rank;
        AddRow(Name("Edit", field),
               {"TEdit", "Form1", {856, top, 57, 21}, "0", WindowFont, true, true, rank});
    }
}

void AddBigramRows() {
    // Indexed by place - 1, so it needs one entry for each of the ten places.
    const char* captions[] = {"EN", "ER", "CH", "TE", "TE", "TE", "TE", "TE", "TE", "TE"};
    for (int place = 1; place <= 10; ++place) {
        const int top = 40 + 24 * (place - 1);
        // Label28 lies on the window itself, so place 1 is Label27, place 2 is Label29 and place
        // 10 is Label37. The edits skip further: 27, 29, then 56 for place 3 up to 63 for place
        // 10.
        const int label = place == 1 ? 27 : 27 + place;
        const int field = place == 1 ? 27 : place == 2 ? 29 : 53 + place;
        AddRow(Name("Label", label),
               {"TLabel", "GroupBox4", {8, top, 22, 22}, captions[place - 1], GreenMono});
        AddRow(Name("Edit", field),
               {"TEdit", "GroupBox4", {40, top, 33, 21}, "0", BlackSans, true, true, place - 1});
    }
}

struct ChildOrder {
    QString parent;
    QStringList children;
};

// Both ends are included, so 30 to 54 gives 25 names; a first above last gives an empty list.
QStringList Numbered(const char* kind, int first, int last) {
    QStringList names;
    for (int n = first; n <= last; ++n) {
        names << Name(kind, n);
    }
    return names;
}

} // namespace

// The macro has to stand at global scope, outside the unnamed namespace, and ahead of the
// addColumn and QFETCH calls that use these types.
Q_DECLARE_METATYPE(ControlRow)
Q_DECLARE_METATYPE(ChildOrder)

class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each data row as well, and cleanup after it even when a QCOMPARE
    // has returned early. The old form is therefore gone before the next one is built.
    void init() { form_ = std::make_unique<TForm1>(); }
    void cleanup() { form_.reset(); }

    // Adds 10 fixed, 9 command, 78 letter, 52 rank and 20 bigram rows, 169 in all. A control added
    // to the form needs a row here and a place in creationOrder_data.
    void controls_data() {
        QTest::addColumn<ControlRow>("row");
        AddFixedRows();
        AddCommandRows();
        AddLetterRows();
        AddRankRows();
        AddBigramRows();
    }

    void controls() {
        QFETCH(ControlRow, row);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        // Searches the whole tree, so a missing control gives 0 and a name used twice gives 2;
        // both fail here, before front() is called.
        const QList<QWidget*> found = form_->findChildren<QWidget*>(name);
        QCOMPARE(found.size(), 1);
        QWidget& widget = *found.front();
        auto* control = dynamic_cast<TControl*>(&widget);
        QVERIFY(control != nullptr);

        QCOMPARE(QString::fromLatin1(widget.metaObject()->className()), row.kind);
        // "Form1" is a marker for the client area and is not searched for as an object name.
        QWidget* parent =
            row.parent == "Form1" ? form_->Client() : form_->findChild<QWidget*>(row.parent);
        QVERIFY(parent != nullptr);
        QCOMPARE(widget.parentWidget(), parent);
        QCOMPARE(widget.geometry(), row.bounds);
        if (!row.content.isNull()) {
            QCOMPARE(ContentOf(widget), row.content);
        }

        QCOMPARE(QFontInfo(widget.font()).family(), row.font.family);
        QCOMPARE(widget.font().pixelSize(), row.font.pixels);
        QCOMPARE(widget.font().bold(), row.font.bold);
        QCOMPARE(widget.font().italic(), row.font.italic);
        QCOMPARE(widget.palette().color(QPalette::Active, TextRole(widget)),
                 ColorOf(row.font.color));

        // Asks TControl instead of QWidget: the form is never shown in this test, so isVisible()
        // would be false for every widget, whereas the rows describe each control's own flag.
        QCOMPARE(control->Enabled(), row.enabled);
        QCOMPARE(control->Visible(), row.visible);
        if (row.tabOrder != AnyTabOrder) {
            QCOMPARE(control->TabOrder(), row.tabOrder);
        }
    }

    void buttonKinds() {
        QCOMPARE(form_->BitBtn1->Kind(), bkClose);
        QCOMPARE(form_->BitBtn2->Kind(), bkRetry);
        QCOMPARE(form_->BitBtn3->Kind(), bkOK);
        QCOMPARE(form_->DefaultButton(), form_->BitBtn3);
    }

    void window() {
        QCOMPARE(
            QString::fromLatin1(form_->Caption()),
            QString::fromUtf16(u"Statisische Häufigkeitsverteilung von ASCII-Zeichen in Texten"));
        // QWidget::size() leaves out the window frame, so equal sizes mean that the client area
        // fills the form completely.
        QCOMPARE(form_->Client()->size(), QSize(1233, 761));
        QCOMPARE(form_->size(), QSize(1233, 761));
        QCOMPARE(form_->pos(), QPoint(220, 199));
        QCOMPARE(QFontInfo(form_->font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(form_->font().pixelSize(), 11);
        const QIcon icon = form_->windowIcon();
        QVERIFY(!icon.isNull());
        QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    }

    // Creation order decides which of two overlapping siblings lies on top.
    void creationOrder_data() {
        QTest::addColumn<ChildOrder>("order");
        // The children listed after Panel1 lie above it, which is what keeps the rank fields
        // visible. Apart from the labels, the lists also follow the tab orders in the row tables,
        // so a moved control usually needs a change in both places.
        const QStringList rankFields = QStringList{"Edit28"} + Numbered("Edit", 30, 54);
        QTest::newRow("window") << ChildOrder{"Form1", QStringList{"Label28", "Panel1"} +
                                                           rankFields +
                                                           Numbered("StaticText", 29, 54)};
        QTest::newRow("Panel1") << ChildOrder{"Panel1", {"GroupBox1", "GroupBox2", "StaticText1"}};
        QTest::newRow("GroupBox1") << ChildOrder{"GroupBox1", {"GroupBox3", "Memo1"}};
        QTest::newRow("GroupBox3")
            << ChildOrder{"GroupBox3",
                          {"Button1", "BitBtn1", "Button2", "Edit55", "StaticText55", "BitBtn2",
                           "Button3", "BitBtn3", "Button4"}};
        QTest::newRow("GroupBox2")
            << ChildOrder{"GroupBox2", Numbered("Label", 1, 26) + Numbered("Edit", 1, 26) +
                                           QStringList{"StaticText2", "StaticText3"} +
                                           Numbered("StaticText", 4, 28) +
                                           QStringList{"StaticText56", "GroupBox4"}};
        QTest::newRow("GroupBox4") << ChildOrder{
            "GroupBox4", QStringList{"Label27"} + Numbered("Label", 29, 37) +
                             QStringList{"Edit27", "Edit29"} + Numbered("Edit", 56, 63)};
    }

    void creationOrder() {
        QFETCH(ChildOrder, order);
        QWidget* parent =
            order.parent == "Form1" ? form_->Client() : form_->findChild<QWidget*>(order.parent);
        QVERIFY(parent != nullptr);
        QStringList children;
        // children() holds direct children only, from the bottom of the stack to the top, and
        // raise() or lower() would change it. Objects that are not widgets and widgets without a
        // name are left out, so helpers inside a control do not disturb the list.
        for (QObject* child : parent->children()) {
            if (child->isWidgetType() && !child->objectName().isEmpty()) {
                children << child->objectName();
            }
        }
        QCOMPARE(children, order.children);
    }

    // Label28 paints on the client area, which Panel1 covers; the rank column lies over Panel1.
    void label28LiesUnderPanel1() {
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        QWidget* client = form_->Client();
        const QRect place = form_->Label28->geometry();
        // The centre is (962, 98), where GroupBox2 covers Panel1. childAt returns the innermost
        // child, so the test asks for a descendant of Panel1 and not for Panel1 itself.
        QWidget* atLabel = client->childAt(place.center());
        QVERIFY(atLabel != nullptr);
        QVERIFY(form_->Panel1->isAncestorOf(atLabel));
        // Taken while the label is still shown. If hiding it leaves the same pixels, nothing of it
        // was visible before.
        const QImage shown = client->grab(place).toImage();
        form_->Label28->hide();
        QCOMPARE(client->grab(place).toImage(), shown);

        QCOMPARE(client->childAt(form_->Edit28->geometry().center()), form_->Edit28);
        QCOMPARE(client->childAt(form_->StaticText38->geometry().center()), form_->StaticText38);
    }

    // The arrays count from 0 and the tables from 1, so the offsets are one higher here:
    // RankFields[1] is rank 2, 29 + 1 = Edit30, and BigramCountFields[2] is place 3, 54 + 2 =
    // Edit56. The comparisons after the loops check that the named members point to the same
    // objects as the array elements.
    void resultArraysFollowTheirOrder() {
        for (int i = 0; i < 26; ++i) {
            QCOMPARE(form_->CountFields[i]->objectName(), Name("Edit", i + 1));
            QCOMPARE(form_->ShareLabels[i]->objectName(), Name("Label", i + 1));
            QCOMPARE(form_->RankFields[i]->objectName(), Name("Edit", i == 0 ? 28 : 29 + i));
        }
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(form_->BigramLabels[i]->objectName(), Name("Label", i == 0 ? 27 : 28 + i));
            QCOMPARE(form_->BigramCountFields[i]->objectName(), Name("Edit", i == 0   ? 27
                                                                             : i == 1 ? 29
                                                                                      : 54 + i));
        }
        QCOMPARE(form_->Edit1, form_->CountFields[0]);
        QCOMPARE(form_->Edit54, form_->RankFields[25]);
        QCOMPARE(form_->Edit63, form_->BigramCountFields[9]);
        QCOMPARE(form_->Label37, form_->BigramLabels[9]);
    }

    // What the user sees right after start: the own flags combined with the parents'.
    void initialState_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("shown");
        QTest::newRow("enabled buttons")
            << QStringList{"Button1", "BitBtn1", "BitBtn3"} << true << true;
        QTest::newRow("disabled controls")
            << QStringList{"Button2", "Button3", "Button4", "BitBtn2", "Edit55"} << false << true;
        QTest::newRow("hidden counter caption and shares")
            << QStringList{"StaticText55"} + Numbered("Label", 1, 26) << true << false;
        // These controls are hidden only through GroupBox4; their own flags are set, so
        // isVisible() has to take the parent into account.
        QTest::newRow("hidden bigram group")
            << QStringList{"GroupBox4", "Label27", "Label37", "Edit27", "Edit29", "Edit63"} << true
            << false;
        QTest::newRow("shown fields")
            << QStringList{"Memo1", "Edit1", "Edit26", "Edit28", "Edit54"} << true << true;
    }

    void initialState() {
        QFETCH(QStringList, names);
        QFETCH(bool, enabled);
        QFETCH(bool, shown);
        form_->show();
        // focusWidget() is null until a window of the application is active, so the focus check at
        // the end depends on this wait.
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        for (const QString& name : names) {
            auto* widget = form_->findChild<QWidget*>(name);
            QVERIFY2(widget != nullptr, qPrintable(name));
            QVERIFY2(widget->isEnabled() == enabled, qPrintable(name));
            QVERIFY2(widget->isVisible() == shown, qPrintable(name));
        }
        // Button1 is where tab order 0 leads at every level: Panel1, GroupBox1, GroupBox3,
        // Button1.
        QCOMPARE(QApplication::focusWidget(), form_->Button1);
    }

private:
    std::unique_ptr<TForm1> form_;
};

LETTERSTAT_UI_TEST_MAIN(LayoutTest)

#include "LayoutTest.moc"
