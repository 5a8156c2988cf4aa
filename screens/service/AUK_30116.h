#pragma once

#include "widgets/AUK_90001A.h"

class AUK_90002;

// Where a serialisation takes the expected serial numbers from: the
// panel's configuration, or a digital enrolment file the controller reads.
class AUK_30116 final : public AUK_90001A
{
    Q_OBJECT

public:
    explicit AUK_30116(QWidget *parent = nullptr);
    ~AUK_30116() override;

public slots:
    void showFromConfig();
    void showFromFile();

private:
    AUK_90002 *m_fromConfigButton;
    AUK_90002 *m_fromFileButton;
};
