/*
 * Checks what SetKind does to a TBitBtn: the caption, the glyph for the normal and the disabled
 * state, the default role and the reaction to a click. init builds a fresh FixtureForm before each
 * test row and cleanup destroys it, so no row sees the default button or the closed window of
 * another. The buttons come from the fixture where its own settings matter, and are made inside
 * the test where the effect of a kind alone is wanted.
 */
#include "FixtureForm.h"
#include "VclTestMain.h"

#include <QSignalSpy>

#include <memory>

namespace {

// Returns at the first visible pixel with a saturation above 60 of 255. Pure grey has 0 and pure
// red 255, so the threshold lets slightly tinted greys pass as grey; fully transparent pixels are
// left out because their colour is not seen.
bool HasColouredPixels(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() > 0 && pixel.hsvSaturation() > 60) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

// The kinds of buttons with glyph: caption, glyph with its greyed form, and role.
class BitBtnTest : public QObject {
    Q_OBJECT
private slots:
    void init() { form_ = std::make_unique<FixtureForm>(); }
    void cleanup() { form_.reset(); }

    void kindGivesCaptionGlyphAndRole_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("caption");
        QTest::addColumn<bool>("makesDefault");
        // The literal is split because e is a hex digit and would be drawn into the escape before
        // it.
        QTest::newRow("bkClose") << int(bkClose)
                                 << QByteArray("S&chlie\xDF"
                                               "en")
                                 << false;
        QTest::newRow("bkRetry") << int(bkRetry) << QByteArray("&Wiederholen") << false;
        QTest::newRow("bkOK") << int(bkOK) << QByteArray("OK") << true;
    }
    void kindGivesCaptionGlyphAndRole() {
        QFETCH(int, kind);
        QFETCH(QByteArray, caption);
        QFETCH(bool, makesDefault);
        // The fixture comes with OkButton as its default button. Clearing that first means that a
        // default found afterwards came from SetKind.
        form_->SetDefaultButton(nullptr);
        auto* button = new TBitBtn(form_->Panel);
        button->SetKind(static_cast<TBitBtnKind>(kind));
        QCOMPARE(button->Kind(), static_cast<TBitBtnKind>(kind));
        QCOMPARE(button->Caption(), caption.toStdString());
        QVERIFY(!button->icon().isNull());
        QCOMPARE(form_->DefaultButton() == button, makesDefault);
        QCOMPARE(button->isDefault(), makesDefault);
    }

    void disabledGlyphIsGreyed_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("bkClose") << int(bkClose);
        QTest::newRow("bkRetry") << int(bkRetry);
        QTest::newRow("bkOK") << int(bkOK);
    }
    void disabledGlyphIsGreyed() {
        QFETCH(int, kind);
        TBitBtn button(form_->Panel);
        button.SetKind(static_cast<TBitBtnKind>(kind));
        // At scale 2.0 the 16 by 16 glyph is asked for at 32 pixels, so the greyed form must exist
        // for high-density screens too.
        for (const qreal scale : {1.0, 2.0}) {
            const QIcon icon = button.icon();
            QVERIFY(HasColouredPixels(icon.pixmap(QSize(16, 16), scale, QIcon::Normal).toImage()));
            const QImage greyed = icon.pixmap(QSize(16, 16), scale, QIcon::Disabled).toImage();
            QCOMPARE(greyed.width(), static_cast<int>(16 * scale));
            QVERIFY(!HasColouredPixels(greyed));
        }
    }

    void ownCaptionKeepsTheKindsGlyphAndRole() {
        QCOMPARE(form_->OkButton->Caption(), std::string("Leeren"));
        QCOMPARE(form_->OkButton->Kind(), bkOK);
        QVERIFY(!form_->OkButton->icon().isNull());
        QCOMPARE(form_->DefaultButton(), form_->OkButton);
    }

    void closeKindClosesItsWindowAndRunsNoHandler() {
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        // bkClose closes the window instead of raising OnClick, so the spy must stay at 0 although
        // the button was clicked.
        QSignalSpy clicks(form_->CloseButton, &TButton::OnClick);
        QTest::mouseClick(form_->CloseButton, Qt::LeftButton);
        QVERIFY(!form_->isVisible());
        QCOMPARE(clicks.count(), 0);
    }

    void otherKindsRaiseOnClick_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("bkRetry") << "RetryButton";
        QTest::newRow("bkOK") << "OkButton";
    }
    void otherKindsRaiseOnClick() {
        QFETCH(QString, button);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        auto* target = form_->findChild<TBitBtn*>(button);
        QSignalSpy clicks(target, &TButton::OnClick);
        QTest::mouseClick(target, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
        // The signal's first argument is the button that was clicked.
        QCOMPARE(clicks.at(0).at(0).value<QObject*>(), target);
        QVERIFY(form_->isVisible());
    }

private:
    std::unique_ptr<FixtureForm> form_;
};

VCL_TEST_MAIN(BitBtnTest)
#include "BitBtnTest.moc"
