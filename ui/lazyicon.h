// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// Icons whose pictures are read only when first drawn: the window's
// tool-bar buttons, its own icon and the sign icons.
#pragma once

#include <QIcon>
#include <QSize>
#include <QString>

// An icon of a PNG picture at 1x (`size1x`) and 2x; QIcon's own engine
// would open each file as it is added, at start-up.
QIcon lazyIcon(const QString &file1x, QSize size1x, const QString &file2x);
