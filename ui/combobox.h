// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// A list to choose from (the donation's currency): a class of its own, so
// that the accessible interface a screen reader meets is ours
// (accessibles.cpp), named by what the list is for. Qt names a combo box
// on Linux by its current text. A choice changed with the arrows is told
// to a screen reader.
#pragma once

#include <QComboBox>

class TComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBox(QWidget *parent = nullptr);
};
