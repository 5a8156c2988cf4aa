/*
 * Collects up to five digits from a keypad and emits them as one number. m_index is the next free
 * place: a digit is written there and moves it on, while delete moves it back, blanks that place
 * and marks its box as selected. The value lives only in the digit labels, which okClicked() joins
 * and converts.
 */
#include "screens/popups/AUK_40032.h"

#include "screens/popups/PopupKeypad.h"
#include "session/PageStack.h"
#include "widgets/FontRepository.h"
#include "widgets/KeypadButton.h"
#include "widgets/PopupKeyIds.h"

#include <QLabel>

namespace {

constexpr int VisibleDigitsWhenShort = 3;

} // namespace

AUK_40032::AUK_40032(int titleId, QWidget *parent)
    : AUK_20001(titleId, parent)
    , m_boxPixmap(QStringLiteral("../resources/Buttons/AUK_80033_login_number_box.png"))
    , m_boxSelectedPixmap(QStringLiteral("../resources/Buttons/AUK_80035_login_number_box_selected.png"))
{
    setObjectName(QStringLiteral("AUK_40032"));
    popupImageLabel(this, QStringLiteral("lrgBox"), QRect(49, 62, 326, 256),
                    "../resources/Frames/AUK_80050_popup_lrg_inner_frm.png");
    // The digit boxes stand on the entry frame, not under it.
    popupImageLabel(this, QStringLiteral("index_frame"), QRect(73, 141, 296, 86),
                    "../resources/Frames/AUK_80049_popup_lrg_id_frm.png");
    // Boxes are 42 wide at steps of 47, so the fifth starts at 82 + 47 * 4 = 270 and ends inside
    // the entry frame.
    for (int place = 0; place < Places; ++place)
        m_boxes[place] =
            popupImageLabel(this, QStringLiteral("index_bg_%1").arg(place + 1), QRect(82 + 47 * place, 175, 42, 42),
                            "../resources/Buttons/AUK_80033_login_number_box.png");
    auto *indexLabel = new QLabel(tr("_INDEX_SELECTITEM"), this);
    indexLabel->setObjectName(QStringLiteral("index_label"));
    indexLabel->setGeometry(82, 148, 270, 25);
    indexLabel->setFont(FontRepository::instance()->bold15());

    const PopupKeypad keypad = PopupKeypad::build(this);
    for (KeypadButton *key : keypad.digits)
        connect(key, &BaseButton::clicked, this, &AUK_40032::keypadClicked);
    m_delKey = keypad.deleteKey;
    connect(m_delKey, &BaseButton::clicked, this, &AUK_40032::delkeyClicked);

    // Created after the boxes, so the digits are drawn on top of them.
    for (int place = 0; place < Places; ++place) {
        m_digits[place] = new QLabel(this);
        m_digits[place]->setObjectName(QStringLiteral("index_value_%1").arg(place + 1));
        m_digits[place]->setGeometry(82 + 47 * place, 175, 43, 42);
        m_digits[place]->setAlignment(Qt::AlignCenter);
        m_digits[place]->setFont(FontRepository::instance()->bold15());
    }

    setLeftButtonTextById(OkPopupKeyId);
    setRightButtonTextById(CancelPopupKeyId);
    connect(this, &BasePopup::leftButtonClicked, this, &AUK_40032::okClicked);
}

void AUK_40032::hideLastTwoDigits()
{
    for (int place = VisibleDigitsWhenShort; place < Places; ++place) {
        m_boxes[place]->hide();
        m_digits[place]->hide();
    }
    // keypadClicked() stops at this limit, while the arrays keep their five places.
    m_maxDigits = VisibleDigitsWhenShort;
}

void AUK_40032::keypadClicked(const QString &digit)
{
    m_delKey->setLight(false);
    m_delKey->update();
    if (m_index >= m_maxDigits)
        return;
    m_digits[m_index]->setText(digit);
    m_boxes[m_index]->setPixmap(m_boxPixmap);
    ++m_index;
    // After the fifth digit m_index is 5 and no box is left to mark.
    if (m_index < Places)
        m_boxes[m_index]->setPixmap(m_boxSelectedPixmap);
}

void AUK_40032::delkeyClicked()
{
    // With 1, 2, 3 typed m_index is 3: the box at index 3 loses its mark, m_index falls to 2, and
    // the place of the 3 is blanked and marked.
    if (m_index < Places)
        m_boxes[m_index]->setPixmap(m_boxPixmap);
    if (m_index > 0)
        --m_index;
    if (m_index == 0) {
        m_delKey->setLight(true);
        m_delKey->update();
    }
    m_digits[m_index]->setText(QStringLiteral(" "));
    m_boxes[m_index]->setPixmap(m_boxSelectedPixmap);
}

void AUK_40032::okClicked()
{
    QString typed;
    for (const QLabel *place : m_digits)
        typed += place->text();
    if (typed.isEmpty())
        return;
    bool ok = false;
    // Deleted places hold a space, so 123 with its last digit deleted reads "12 " and trimming
    // makes it 12. Five digits stay well within quint32.
    const quint32 value = typed.trimmed().toUInt(&ok);
    // Emitted before the removal, so directly connected slots run while the popup is still on the
    // stack.
    emit valueEntered(ok ? value : 0);
    PageStack::instance()->remove(this);
}
