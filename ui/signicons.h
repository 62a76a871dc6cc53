// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The twelve western sign icons and the glyph that shows one of them.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <array>

// Twelve icons in sign order (entry 0 = Bélier … 11 = Poissons), each
// found by its sign's name among the stored pictures.
class TImageList : public QObject {
    Q_OBJECT
public:
    explicit TImageList(QObject *parent = nullptr);
    int count() const { return static_cast<int>(m_icons.size()); }
    QIcon icon(int index) const;
    QString name(int index) const;

private:
    // Built on first use: the window shows one icon at a time, so the
    // other pictures are never read at start-up.
    mutable std::array<QIcon, 12> m_icons;
};

// The resource module: created after the main window, holds the sign icons.
class TDataModuleResource : public QObject {
    Q_OBJECT
public:
    explicit TDataModuleResource(QObject *parent = nullptr);
    TImageList *ImageListSign;
};

// Draws entry `imageIndex` of its list; keeps the index while it has no list.
class TGlyph : public QWidget {
    Q_OBJECT
public:
    explicit TGlyph(QWidget *parent = nullptr);
    void setImages(TImageList *images);
    TImageList *images() const { return m_images; }
    void setImageIndex(int index);
    int imageIndex() const { return m_index; }
    QSize sizeHint() const override { return {16, 21}; }

    // The mean colour of a picture's drawn pixels.
    static QColor inkOf(const QImage &image);
    // `image` where it reads at 3:1 on `background`; else moved in its own
    // hue until it does.
    static QImage readableOn(const QImage &image, const QColor &background);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QPointer<TImageList> m_images;
    int m_index = -1;
    // The last picture drawn, for its index and background.
    QPixmap m_drawn;
    int m_drawnIndex = -1;
    QColor m_drawnOn;
};
