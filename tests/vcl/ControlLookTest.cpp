/*
 * Sets fonts, captions and stacking order on a fixture form's controls and checks what comes out
 * of it. Some tests read the result back as a resolved font or a palette entry; the others render
 * a widget to an image and count pixels of one exact colour. The form is built anew before a test
 * function or data row runs and destroyed after it, so no font carries over. It is never shown,
 * because grab() renders a widget without a window on screen.
 */
#include "FixtureForm.h"
#include "VclTestMain.h"

#include <QFontInfo>

#include <memory>

namespace {

// Counts exact colour matches only, so blended pixels at the edge of smoothed glyphs do not count.
// QRect's bottom() and right() are inclusive, hence the <=: QRect(400, 240, 40, 25) covers x 400
// to 439 and y 240 to 264. The area must lie inside the image.
int CountPixels(const QImage& image, const QRect& area, const QColor& color) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += image.pixelColor(x, y) == color;
        }
    }
    return count;
}

} // namespace

// Fonts, colours and the opaque containers.
class ControlLookTest : public QObject {
    Q_OBJECT
private slots:
    void init() { form_ = std::make_unique<FixtureForm>(); }
    void cleanup() { form_.reset(); }

    void facesMapToTheInstalledMetricCompatibleFonts_data() {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                       << "Liberation Sans" << 11 << false << false;
        QTest::newRow("Arial") << "Arial"
                               << "Liberation Sans" << 13 << true << false;
        QTest::newRow("Times New Roman") << "Times New Roman"
                                         << "Liberation Serif" << 19 << true << true;
        QTest::newRow("Courier New") << "Courier New"
                                     << "Liberation Mono" << 13 << true << false;
    }
    void facesMapToTheInstalledMetricCompatibleFonts() {
        QFETCH(QString, face);
        QFETCH(QString, family);
        QFETCH(int, height);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        form_->Edit1->SetFont({face.toStdString(), height, bold, italic, clWindowText});
        // QFontInfo describes the font that was really chosen. The widget's QFont would only
        // repeat the request, and a missing font would go unnoticed.
        const QFontInfo info(form_->Edit1->font());
        QCOMPARE(info.family(), family);
        QCOMPARE(info.pixelSize(), height);
        QCOMPARE(info.bold(), bold);
        QCOMPARE(info.italic(), italic);
    }

    void fontColourColoursTheTextOfEachKind_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::newRow("label") << "Label" << int(QPalette::WindowText);
        QTest::newRow("static text") << "Static" << int(QPalette::WindowText);
        QTest::newRow("button") << "Button1" << int(QPalette::ButtonText);
        QTest::newRow("field") << "Edit1" << int(QPalette::Text);
        QTest::newRow("memo") << "Memo" << int(QPalette::Text);
    }
    void fontColourColoursTheTextOfEachKind() {
        QFETCH(QString, control);
        QFETCH(int, role);
        auto* widget = form_->findChild<QWidget*>(control);
        // A cross-cast from the Qt side of the control to its TControl side, which has SetFont. A
        // control name in the data that matches no child would leave both pointers null.
        auto* target = dynamic_cast<TControl*>(widget);
        const auto colorRole = static_cast<QPalette::ColorRole>(role);
        const struct {
            TColor color;
            QColor expected;
        } colors[] = {{clBlack, QColor(0, 0, 0)},
                      {clGreen, QColor(0, 128, 0)},
                      {clRed, QColor(255, 0, 0)},
                      {clMaroon, QColor(128, 0, 0)},
                      {clWindowText, QApplication::palette().color(QPalette::WindowText)}};
        // The same widget goes through all the colours, so one that stuck from the pass before
        // would show. The last pass, clWindowText, must lead from maroon back to the application's
        // own text colour.
        for (const auto& [color, expected] : colors) {
            target->SetFont({"Arial", 13, false, false, color});
            QCOMPARE(widget->palette().color(QPalette::Active, colorRole), expected);
            QCOMPARE(widget->palette().color(QPalette::Inactive, colorRole), expected);
        }
        // A disabled control keeps the greyed text of the palette.
        QCOMPARE(widget->palette().color(QPalette::Disabled, colorRole),
                 QApplication::palette().color(QPalette::Disabled, colorRole));
    }

    void childWithWindowTextDoesNotTakeItsParentsColour() {
        form_->Group->SetFont({"MS Sans Serif", 11, false, false, clRed});
        form_->Edit1->SetFont({"MS Sans Serif", 11, false, false, clWindowText});
        QCOMPARE(form_->Edit1->palette().color(QPalette::Text),
                 QApplication::palette().color(QPalette::WindowText));
        // Memo was given no font of its own, so the red of its parent Group reaches it. This shows
        // that Edit1 kept its colour although there was one to inherit.
        QCOMPARE(form_->Memo->palette().color(QPalette::Text), QColor(255, 0, 0));
    }

    void groupBoxCaptionIsDrawnInItsOwnColour() {
        form_->Group->SetFont({"MS Sans Serif", 11, true, false, clRed});
        form_->Group->SetCaption("Ausgabeseite");
        const QImage image = form_->Group->grab().toImage();
        // Rows 0 to 15 are where the caption is drawn. The threshold is low because only pure red
        // pixels of the glyphs count.
        QVERIFY(CountPixels(image, QRect(0, 0, image.width(), 16), QColor(255, 0, 0)) > 10);
    }

    void panelCoversWhatLiesBeneathIt() {
        auto* hidden = new TLabel(form_->Client());
        hidden->SetFont({"Courier New", 19, true, false, clGreen});
        hidden->SetCaption("EN");
        hidden->SetBounds(400, 240, 40, 25);
        // Panel fills the client area from (0, 0) to 500 x 300 and is a sibling of this label.
        // Lowering the label puts it beneath the panel, which must then paint over it completely.
        hidden->lower();
        const QImage image = form_->Client()->grab().toImage();
        QCOMPARE(CountPixels(image, QRect(400, 240, 40, 25), QColor(0, 128, 0)), 0);
        // The counter-check: with the label on top the same rectangle must show green, so the zero
        // above comes from the panel and not from a label that paints nothing.
        hidden->raise();
        const QImage shown = form_->Client()->grab().toImage();
        QVERIFY(CountPixels(shown, QRect(400, 240, 40, 25), QColor(0, 128, 0)) > 10);
    }

private:
    std::unique_ptr<FixtureForm> form_;
};

VCL_TEST_MAIN(ControlLookTest)
#include "ControlLookTest.moc"
