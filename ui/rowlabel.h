// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// A one-line text label of the main window's rows and tool bars. QLabel
// sizes any text through a full text layout; a single line needs only its
// advance, which the window's start-up measures for two dozen labels.
#pragma once

#include <QLabel>

class TRowLabel : public QLabel {
    Q_OBJECT
public:
    explicit TRowLabel(QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    mutable QSize m_hint;
    mutable QString m_hintText;
};
