// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The About box: product, version, donation and contact links.
#pragma once

#include <QDialog>
#include <memory>
#include <utility>

namespace Ui { class TAboutBox; }
namespace links { class DesktopOpener; }
class QComboBox;
class QFrame;
class QLabel;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);
    ~TAboutBox() override;

    // The panel that the phone layout moves onto the main window's About tab.
    QFrame *panel() const;
    // Lets the panel fit the narrow About tab: the currency list stands
    // above the donation button.
    void fitNarrowPanel();

    void imgDonateClick();
    void LabelEmailClick();

    // The product name's font: `font` 4 points larger (however it is
    // sized, points or pixels at `dpi`), bold.
    static QFont productNameFont(QFont font, int dpi);
    // The contrast ratio of two colours (WCAG: 1 to 21).
    static double contrast(const QColor &a, const QColor &b);
    // Opaque blue, made lighter on a background where blue would read
    // below 4.5:1.
    static QColor linkColour(const QColor &background);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    // Hands `link` to the box's opener; where it cannot be opened, says so
    // in a box that shows `address` as text to copy by hand.
    void openOrTell(const QString &link, const QString &address);
    void tellNotOpened(const QString &shown);
    void setUpEmailLink();
    void fitEmailToText();
    void loadPictures();
    std::unique_ptr<Ui::TAboutBox> ui;
    links::DesktopOpener *m_opener = nullptr; // the box's own hand-over to the desktop
};
