#pragma once

#include "listscreens/AUK_90001B.h"

class QLabel;

// Where the product manuals are published: a line of description, the web
// address of the brand's manual collection and the same address as a QR
// code, for an engineer to read with a phone. No keys: the front panel's
// back and home keys leave it.
class AUK_30119 final : public AUK_90001B
{
    Q_OBJECT

public:
    explicit AUK_30119(QWidget *parent = nullptr);
    ~AUK_30119() override;

    AUK_90006 *lozengeBar() const override { return m_lozengeBar; }

    // The brand's manual collection.
    static QString manualAddress(int brand);

private:
    AUK_90006 *m_lozengeBar;
    QLabel *m_description;
    QLabel *m_url;
    QLabel *m_qrCode;
};
