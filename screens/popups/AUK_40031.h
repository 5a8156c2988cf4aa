#pragma once

#include "screens/popups/AUK_40040.h"

// The service message popup: what the update, USB and configuration tools
// tell service staff, picked by its kind. Kind 16 shows two texts of the
// caller; kind 12 waits without keys until its owner removes it. A shown
// popup may change its kind.
class AUK_40031 final : public AUK_40040
{
    Q_OBJECT

public:
    // The kind that waits for a USB stick to be read.
    static constexpr int UsbReadWait = 12;

    AUK_40031(int kind, bool closeOnKey, QWidget *parent, const QString &firstText = QString(),
              const QString &secondText = QString());

    int kind() const { return m_kind; }
    void setKind(int kind);

public slots:
    void ok();

private:
    int m_kind = -1;
    QString m_firstText;
    QString m_secondText;
};
