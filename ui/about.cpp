#include "about.h"
#include "links.h"
#include "talvira_config.h"
#include "ui_about.h"

#include <QKeyEvent>
#include <QMouseEvent>

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::TAboutBox>())
{
    ui->setupUi(this);
    setFixedSize(290, 329);

    for (const links::Currency &c : links::Currencies)
        ui->cboMoney->addItem(QString::fromUtf16(c.label));
    ui->cboMoney->setCurrentIndex(0);

    ui->ProgramIcon->setPixmap(QIcon(QStringLiteral(":/icons/talvira.png")).pixmap(32, 32));
    // QIcon picks donate@2x.png on a screen scaled to 200%.
    ui->imgDonate->setPixmap(QIcon(QStringLiteral(":/donate.png")).pixmap(QSize(80, 31)));
    ui->Version->setText(QStringLiteral("Version " TALVIRA_VERSION));

    QFont nameFont = ui->ProductName->font();
    nameFont.setPointSizeF(nameFont.pointSizeF() + 4);
    nameFont.setBold(true);
    ui->ProductName->setFont(nameFont);

    ui->LabelEmail->setText(QStringLiteral(TALVIRA_CONTACT_EMAIL));
    QFont mailFont = ui->LabelEmail->font();
    mailFont.setUnderline(true);
    ui->LabelEmail->setFont(mailFont);
    QPalette mailPalette = ui->LabelEmail->palette();
    mailPalette.setColor(QPalette::WindowText, QColor(0xFF0000FFu));
    ui->LabelEmail->setPalette(mailPalette);
    ui->LabelEmail->setWordWrap(false);
    ui->LabelEmail->setFixedWidth(258);

    ui->imgDonate->installEventFilter(this);
    ui->LabelEmail->installEventFilter(this);
    connect(ui->OKButton, &QPushButton::clicked, this, &QDialog::accept);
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
    ui->Label3->setMinimumHeight(64);
    ui->Layout3->setMinimumHeight(ui->layout3Layout->contentsMargins().top() + ui->cboMoney->minimumHeight()
                                  + ui->layout3Layout->spacing() + ui->imgDonate->maximumHeight() + 4);
}

void TAboutBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TAboutBox::FormShow()
{
    // The clickable area ends where the address ends.
    ui->LabelEmail->setFixedWidth(ui->LabelEmail->fontMetrics().horizontalAdvance(ui->LabelEmail->text()));
    ui->OKButton->setFocus();
}

bool TAboutBox::eventFilter(QObject *watched, QEvent *event)
{
    const bool isDonate = watched == ui->imgDonate;
    if (!isDonate && watched != ui->LabelEmail)
        return QDialog::eventFilter(watched, event);

    bool activate = false;
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *me = static_cast<QMouseEvent *>(event);
        activate = me->button() == Qt::LeftButton
            && static_cast<QWidget *>(watched)->rect().contains(me->position().toPoint());
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        activate = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    if (!activate)
        return QDialog::eventFilter(watched, event);
    if (isDonate)
        imgDonateClick();
    else
        LabelEmailClick();
    return true;
}

void TAboutBox::imgDonateClick()
{
    OpenLink(links::donationLink(ui->cboMoney->currentIndex()));
}

void TAboutBox::LabelEmailClick()
{
    OpenLink(links::emailLink());
}
