#include "signicons.h"

#include <QPainter>

namespace {

// Picture names, in sign order; each picture exists at 16 and 32 px.
constexpr const char16_t *signFiles[12] = {
    u"Bélier", u"Taureau", u"Gémeaux", u"Cancer", u"Lion", u"Vierge",
    u"Balance", u"Scorpion", u"Sagittaire", u"Capricorne", u"Verseau", u"Poissons",
};

} // namespace

TImageList::TImageList(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("ImageListSign"));
}

QIcon TImageList::icon(int index) const
{
    if (index < 0 || index >= count())
        return {};
    QIcon &icon = m_icons[static_cast<std::size_t>(index)];
    if (icon.isNull()) {
        const QString n = QString::fromUtf16(signFiles[index]);
        icon.addFile(QStringLiteral(":/signs/16/%1.png").arg(n), QSize(16, 16));
        icon.addFile(QStringLiteral(":/signs/32/%1.png").arg(n), QSize(32, 32));
    }
    return icon;
}

QString TImageList::name(int index) const
{
    if (index < 0 || index >= count())
        return {};
    return QString::fromUtf16(signFiles[index]);
}

TDataModuleResource::TDataModuleResource(QObject *parent)
    : QObject(parent)
    , ImageListSign(new TImageList(this))
{
    setObjectName(QStringLiteral("DataModuleResource"));
}

TGlyph::TGlyph(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(16, 21);
    setAttribute(Qt::WA_TranslucentBackground);
}

void TGlyph::setImages(TImageList *images)
{
    m_images = images;
    update();
}

void TGlyph::setImageIndex(int index)
{
    if (index == m_index)
        return;
    m_index = index;
    update();
}

void TGlyph::paintEvent(QPaintEvent *)
{
    if (!m_images)
        return;
    const QIcon icon = m_images->icon(m_index);
    if (icon.isNull())
        return;
    QPainter p(this);
    // The icon engine picks the 32 px picture on a screen scaled to 200%.
    icon.paint(&p, QRect(0, (height() - 16) / 2, 16, 16));
}
