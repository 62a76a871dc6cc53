// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

#include "combobox.h"
#include "accessibles.h"

#include <QAbstractItemView>

TComboBox::TComboBox(QWidget *parent)
    : QComboBox(parent)
{
    // A choice changed with the arrows while the list is closed: Orca 43
    // and 48 say nothing of it (48 finds the name unchanged, which it is:
    // the list is named by what it is for), so the choice is told.
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (hasFocus() && !view()->isVisible())
            accessibles::tell(this, currentText());
    });
}
