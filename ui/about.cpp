// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

#include "about.h"
#include "contrast.h"
#include "habits.h"
#include "linklabel.h"
#include "links.h"
#include "openlink.h"
#include "talvira_config.h"
#include "ui_about.h"

#include <QEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QStyle>

#include <algorithm>

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::TAboutBox>())
{
    ui->setupUi(this);

    for (const links::Currency &c : links::Currencies)
        ui->cboMoney->addItem(QString::fromUtf16(c.label));
    ui->cboMoney->setCurrentIndex(0);
    habits::wheelOnlyWithFocus(ui->cboMoney);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0) && !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    // Before Qt 6.8 the list's name is its current text on Linux
    // (accessibles.cpp): what it is for goes in the description, where a
    // screen reader reads it. Windows names it by what it is for.
    ui->cboMoney->setAccessibleDescription(ui->cboMoney->accessibleName());
#endif
    // The donation picture is a flat button: Enter presses it as Space does,
    // and a double-click gives one page.
    habits::enterPresses(ui->imgDonate);
    habits::clickOncePerDoubleClick(ui->imgDonate);

    // The two pictures are read when the panel is first shown (loadPictures):
    // reading a picture costs start-up time for a box seldom opened.
    ui->Panel1->installEventFilter(this);
    ui->Version->setText(QStringLiteral("Version " TALVIRA_VERSION));

    ui->ProductName->setFont(productNameFont(ui->ProductName->font(), logicalDpiY()));

    setUpEmailLink();

    connect(ui->imgDonate, &QToolButton::clicked, this, &TAboutBox::imgDonateClick);
    connect(ui->LabelEmail, &TLinkLabel::activated, this, &TAboutBox::LabelEmailClick);
    connect(ui->OKButton, &QPushButton::clicked, this, &QDialog::accept);
    m_opener = new links::DesktopOpener(this);
    m_opener->setObjectName(QStringLiteral("opener"));
    connect(m_opener, &links::DesktopOpener::notOpened, this, &TAboutBox::tellNotOpened);
}

void TAboutBox::setUpEmailLink()
{
    TLinkLabel *mail = ui->LabelEmail;
    // The address as it stands, never read as markup.
    mail->setTextFormat(Qt::PlainText);
    mail->setText(links::contactEmail());
    mail->setAccessibleDescription(links::contactEmail());
    QFont mailFont = mail->font();
    mailFont.setUnderline(true);
    mail->setFont(mailFont);
    mail->setWordWrap(false);
    // The label keeps its blue readable on any palette, also after a live
    // change of palette.
    mail->setTextLinkColour(QColor(0xFF0000FFu), &TAboutBox::linkColour);
    fitEmailToText();
}

QFont TAboutBox::productNameFont(QFont font, int dpi)
{
    // 4 points larger, whichever unit the label's font was given in.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() + 4);
    else
        font.setPixelSize(font.pixelSize() + qRound(4.0 * dpi / 72.0));
    font.setBold(true);
    return font;
}

double TAboutBox::contrast(const QColor &a, const QColor &b)
{
    return contrast::ratio(a, b);
}

QColor TAboutBox::linkColour(const QColor &background)
{
    // Opaque blue where it reads; on a dark background the same hue made
    // lighter until it reaches 4.5:1.
    return contrast::readable(QColor(0xFF0000FFu), background, 4.5);
}

void TAboutBox::fitEmailToText()
{
    // The clickable area ends where the address ends, with room around it
    // for the focus frame.
    TLinkLabel *mail = ui->LabelEmail;
    const QMargins m = mail->contentsMargins();
    mail->setFixedWidth(mail->fontMetrics().horizontalAdvance(mail->text()) + m.left() + m.right());
}

void TAboutBox::loadPictures()
{
    if (!ui->ProgramIcon->pixmap().isNull())
        return;
    ui->ProgramIcon->setPixmap(QIcon(QStringLiteral(":/icons/talvira.png")).pixmap(32, 32));
    // QIcon picks donate@2x.png on a screen scaled to 200%.
    ui->imgDonate->setIcon(QIcon(QStringLiteral(":/donate.png")));
}

bool TAboutBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->Panel1 && event->type() == QEvent::Show)
        loadPictures();
    return QDialog::eventFilter(watched, event);
}

TAboutBox::~TAboutBox() = default;

QFrame *TAboutBox::panel() const
{
    return ui->Panel1;
}

void TAboutBox::fitNarrowPanel()
{
    ui->layout3Layout->setDirection(QBoxLayout::TopToBottom);
    ui->layout3Layout->setSpacing(8);
    ui->layout3Layout->setAlignment(ui->imgDonate, Qt::AlignLeft);
    ui->layout3Layout->setAlignment(ui->cboMoney, Qt::AlignLeft);
}

void TAboutBox::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TAboutBox::FormShow()
{
    fitEmailToText();
    // As large as its content needs at its width, never less than 290 wide.
    layout()->activate();
    const int w = std::max(290, minimumSizeHint().width());
    const int h = std::max(hasHeightForWidth() ? heightForWidth(w) : 0, minimumSizeHint().height());
    setFixedSize(w, h);
    ui->OKButton->setFocus();
}

void TAboutBox::imgDonateClick()
{
    const QString link = links::donationLink(ui->cboMoney->currentIndex());
    openOrTell(link, link);
}

void TAboutBox::LabelEmailClick()
{
    openOrTell(links::emailLink(), links::contactEmail());
}

void TAboutBox::openOrTell(const QString &link, const QString &address)
{
    if (!m_opener->open(link, address))
        tellNotOpened(address);
}

void TAboutBox::tellNotOpened(const QString &shown)
{
    // No program of the desktop took it (no xdg-open, or no browser): the
    // address to copy by hand, in a box over the window that shows the panel.
    QDialog box(ui->Panel1->window());
    box.setObjectName(QStringLiteral("linkNotOpened"));
    box.setWindowTitle(QStringLiteral(TALVIRA_PRODUCT_NAME));
    auto *icon = new QLabel(&box);
    icon->setAccessibleName(QStringLiteral("Avertissement"));
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, &box).pixmap(32, 32));
    auto *text = new QLabel(QStringLiteral("Le bureau n'a pas pu ouvrir ce lien. Son adresse, à copier :"), &box);
    // Whole and selected, however long: a field scrolls where a label
    // would cut a link that has no blank to wrap at.
    auto *address = new QLineEdit(shown, &box);
    address->setObjectName(QStringLiteral("address"));
    address->setReadOnly(true);
    address->setAccessibleName(QStringLiteral("Adresse"));
    address->setMinimumWidth(address->fontMetrics().averageCharWidth() * 48);
    text->setBuddy(address);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    auto *grid = new QGridLayout(&box);
    grid->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(text, 0, 1);
    grid->addWidget(address, 1, 1);
    grid->addWidget(buttons, 2, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    address->selectAll();
    address->setFocus();
    box.exec();
}
