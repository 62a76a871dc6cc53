#include "resultfield.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QStyleOptionComboBox>
#include <QInputDevice>
#include <QStyleHints>
#include <QKeyEvent>

#include <cmath>

TStyledCustomEdit::TStyledCustomEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setReadOnly(true);
    setFrame(false);
    // Tab reaches every value, so that a keyboard user can copy it.
    setFocusPolicy(Qt::StrongFocus);
    // Let the row (and a dark theme) show through; only the base role is
    // fixed, so the text keeps following the palette.
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::transparent);
    setPalette(p);
    setAutoFillBackground(false);
}

QMenu *TStyledCustomEdit::createFrenchMenu()
{
    auto *menu = new QMenu(this);
    const bool selected = hasSelectedText();
    const bool writable = !isReadOnly();
    const QMimeData *clip = QApplication::clipboard()->mimeData();
    const bool clipboardHasText = clip && clip->hasText() && !clip->text().isEmpty();

    QAction *cut = menu->addAction(QStringLiteral("Couper"), this, &QLineEdit::cut);
    cut->setEnabled(selected && writable);
    QAction *copyAction = menu->addAction(QStringLiteral("Copier"), this, &QLineEdit::copy);
    copyAction->setEnabled(selected);
    QAction *pasteAction = menu->addAction(QStringLiteral("Coller"), this, &QLineEdit::paste);
    pasteAction->setEnabled(clipboardHasText && writable);
    QAction *del = menu->addAction(QStringLiteral("Supprimer"), this, &QLineEdit::del);
    del->setEnabled(selected && writable);
    menu->addSeparator();
    QAction *all = menu->addAction(QStringLiteral("Tout sélectionner"), this, &QLineEdit::selectAll);
    all->setEnabled(selectedText() != text());
    cut->setObjectName(QStringLiteral("cut"));
    copyAction->setObjectName(QStringLiteral("copy"));
    pasteAction->setObjectName(QStringLiteral("paste"));
    del->setObjectName(QStringLiteral("delete"));
    all->setObjectName(QStringLiteral("selectall"));
    return menu;
}

namespace {

void execMenu(QMenu *menu, QContextMenuEvent *event)
{
    QPointer<QMenu> guard(menu);
    menu->exec(event->globalPos());
    delete guard; // the widget may be gone when exec() returns
    event->accept();
}

// Copier takes the selection, or the whole text when nothing is selected;
// Coller takes a text that the input's own format reads.
template <class Edit, class Parse>
QMenu *inputMenu(Edit *edit, QLineEdit *line, Parse parse)
{
    auto *menu = new QMenu(edit);
    QAction *copyAction = menu->addAction(QStringLiteral("Copier"), edit, [line] {
        QApplication::clipboard()->setText(line->hasSelectedText() ? line->selectedText() : line->text());
    });
    copyAction->setObjectName(QStringLiteral("copy"));
    QAction *pasteAction = menu->addAction(QStringLiteral("Coller"), edit, [edit, parse] {
        parse(edit, QApplication::clipboard()->text().trimmed());
    });
    pasteAction->setObjectName(QStringLiteral("paste"));
    const QMimeData *clip = QApplication::clipboard()->mimeData();
    pasteAction->setEnabled(clip && clip->hasText() && !edit->isReadOnly());
    return menu;
}

} // namespace

void TStyledCustomEdit::contextMenuEvent(QContextMenuEvent *event)
{
    m_longPress.stop();
    execMenu(createFrenchMenu(), event);
}

int TStyledCustomEdit::widthFor(const QString &text) const
{
    // QLineEdit's own padding: 2 px inside each side, plus the cursor.
    const QMargins m = textMargins() + contentsMargins();
    // The advances of the letters one by one: no kerning, so never less than
    // the text's shaped width, at a fraction of the cost of shaping it. In
    // fractions of a pixel: whole-pixel advances lose up to a pixel a letter.
    const QFontMetricsF fm(font());
    qreal advance = 0;
    for (QChar c : text)
        advance += fm.horizontalAdvance(c);
    const int width = static_cast<int>(std::ceil(advance));
    return width + 2 * 2 + m.left() + m.right() + 2;
}

void TStyledCustomEdit::openMenuAt(const QPoint &globalPos)
{
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, mapFromGlobal(globalPos), globalPos);
    contextMenuEvent(&menuEvent);
}

void TStyledCustomEdit::setValue(const QString &text)
{
    if (text == this->text())
        return;
    const bool whole = hasSelectedText() && selectedText() == this->text();
    const int start = selectionStart(), length = static_cast<int>(selectedText().size());
    setText(text);
    if (whole)
        selectAll();
    else if (start >= 0 && length > 0 && start + length <= text.size())
        setSelection(start, length);
}

namespace {

// A press synthesised from a finger on a touch screen, not a mouse button.
bool fromTouch(const QMouseEvent *event)
{
    const QInputDevice *device = event->device();
    return device && device->type() == QInputDevice::DeviceType::TouchScreen;
}

} // namespace

void TStyledCustomEdit::mousePressEvent(QMouseEvent *event)
{
    m_longPress.stop();
    if (fromTouch(event) && event->button() == Qt::LeftButton) {
        m_pressAt = event->globalPosition().toPoint();
        m_longPress.start(QGuiApplication::styleHints()->mousePressAndHoldInterval(), this);
    }
    QLineEdit::mousePressEvent(event);
}

void TStyledCustomEdit::mouseMoveEvent(QMouseEvent *event)
{
    // A finger that moves is selecting, not holding.
    if (m_longPress.isActive()
        && (event->globalPosition().toPoint() - m_pressAt).manhattanLength()
            > QGuiApplication::styleHints()->startDragDistance())
        m_longPress.stop();
    QLineEdit::mouseMoveEvent(event);
}

void TStyledCustomEdit::mouseReleaseEvent(QMouseEvent *event)
{
    m_longPress.stop();
    QLineEdit::mouseReleaseEvent(event);
}

void TStyledCustomEdit::hideEvent(QHideEvent *event)
{
    m_longPress.stop();
    QLineEdit::hideEvent(event);
}

void TStyledCustomEdit::focusOutEvent(QFocusEvent *event)
{
    // Covers a menu that opened meanwhile and took the release.
    m_longPress.stop();
    QLineEdit::focusOutEvent(event);
}

void TStyledCustomEdit::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_longPress.timerId()) {
        QLineEdit::timerEvent(event);
        return;
    }
    m_longPress.stop();
    openMenuAt(m_pressAt);
}

void TStyledCustomEdit::keyPressEvent(QKeyEvent *event)
{
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if (menuKey || shiftF10) {
        event->accept();
        openMenuAt(mapToGlobal(cursorRect().bottomLeft()));
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TStyledCustomEdit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (!hasFocus())
        return;
    // A read-only field shows no cursor: a frame in the highlight colour
    // says where the focus is.
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::Highlight), 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

TDateEdit::TDateEdit(QWidget *parent)
    : QDateEdit(parent)
{
    // The maximum first: a minimum beyond the default maximum would clamp.
    setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    setDisplayFormat(locale().dateFormat(QLocale::LongFormat));
    setCalendarPopup(true);
}

QMenu *TDateEdit::createFrenchMenu()
{
    return inputMenu(this, lineEdit(), [](TDateEdit *e, const QString &text) { e->pasteText(text); });
}

namespace {

// Digits of any script, those outside the BMP included, as ASCII digits.
QString asciiDigits(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
        if (QChar::category(c) == QChar::Number_DecimalDigit)
            out += QChar(u'0' + QChar::digitValue(c));
        else
            out += QString::fromUcs4(&c, 1);
        if (c > 0xffff)
            ++i;
    }
    return out;
}

// Where the longest of `names` stands in `text`: its position, length and
// its index modulo `count`, 1-based; position -1 when none is there.
struct NameFound {
    qsizetype at = -1, length = 0;
    int value = 0;
};
NameFound findName(const QString &text, const QStringList &names, int count)
{
    NameFound best;
    for (qsizetype n = 0; n < names.size(); ++n) {
        const qsizetype at = names[n].isEmpty() ? -1 : text.indexOf(names[n], 0, Qt::CaseInsensitive);
        if (at >= 0 && names[n].size() > best.length)
            best = {at, names[n].size(), static_cast<int>(n % count) + 1};
    }
    return best;
}

// `text` in `format` of `locale`, read with its names turned into numbers
// and its digits into ASCII: Qt 6.4 reads neither digits nor names that
// lie outside the BMP (Adlam, Chakma).
QDate readByNames(const QString &text, const QString &format, const QLocale &locale)
{
    QString t = asciiDigits(text);
    QString f;
    int weekday = 0;
    const QChar placeholder(0xE000); // stands where the weekday's name stood
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == u'\'') {
            qsizetype end = format.indexOf(u'\'', i + 1);
            end = end < 0 ? format.size() : end + 1;
            f += format.mid(i, end - i);
            i = end;
            continue;
        }
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        if ((c == u'M' || c == u'd') && run >= 3) {
            QStringList names;
            const int count = c == u'M' ? 12 : 7;
            for (QLocale::FormatType type : {QLocale::LongFormat, QLocale::ShortFormat}) {
                for (int n = 1; n <= count; ++n)
                    names << (c == u'M' ? locale.monthName(n, type) : locale.dayName(n, type));
                for (int n = 1; n <= count; ++n)
                    names << (c == u'M' ? locale.standaloneMonthName(n, type) : locale.standaloneDayName(n, type));
            }
            const NameFound name = findName(t, names, count);
            if (name.at < 0)
                return {};
            if (c == u'M') {
                t.replace(name.at, name.length, QString::number(name.value));
                f += u'M';
            } else {
                weekday = name.value;
                t.replace(name.at, name.length, placeholder);
                f += u'\'' + QString(placeholder) + u'\'';
            }
        } else {
            f += format.mid(i, run);
        }
        i += run;
    }
    const QDate d = QLocale::c().toDate(t, f);
    if (!d.isValid() || (weekday && d.dayOfWeek() != weekday))
        return {};
    return d;
}

bool isNumericField(const QString &field)
{
    return field == u"d" || field == u"dd" || field == u"M" || field == u"MM" || field == u"yy"
        || field == u"yyyy";
}

} // namespace

QDate TDateEdit::fullYearDate(const QString &text, const QString &format, const QLocale &locale, int currentYear)
{
    // The format's fields in order; a two-digit year is the numeric field
    // at `yearField`, which the text writes as its n-th run of digits.
    QStringList fields;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == u'\'') {
            quoted = !quoted;
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        if (!quoted && QStringView(u"dMy").contains(c)) {
            while (end < format.size() && format[end] == c)
                ++end;
            fields << format.mid(i, end - i);
        }
        i = end;
    }
    const qsizetype yearField = fields.indexOf(QStringLiteral("yy"));
    if (yearField < 0)
        return {};
    qsizetype numericBefore = 0;
    for (qsizetype i = 0; i < yearField; ++i)
        numericBefore += isNumericField(fields[i]) ? 1 : 0;
    // The runs of digits of the text, in the locale's script or in ASCII.
    QList<std::pair<qsizetype, qsizetype>> runs;
    for (qsizetype i = 0; i < text.size();) {
        if (!text[i].isDigit()) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && text[end].isDigit())
            ++end;
        runs.append({i, end - i});
        i = end;
    }
    if (numericBefore >= runs.size())
        return {};
    const auto [at, length] = runs[numericBefore];
    QString fullText = text;
    if (length == 2) {
        const int lastTwo = text[at].digitValue() * 10 + text[at + 1].digitValue();
        // The latest year with these last two digits that is not after
        // this one: a birth date is never in the future.
        const int year = currentYear - ((currentYear % 100 - lastTwo + 100) % 100);
        if (year < 1)
            return {};
        QLocale plain = locale;
        plain.setNumberOptions(QLocale::OmitGroupSeparator);
        fullText.replace(at, length, plain.toString(year).rightJustified(4, plain.zeroDigit().front()));
    } else if (length != 4) {
        return {}; // a four-digit year is read as it stands
    }
    QString fullFormat = format;
    // Only the unquoted field: quoted literal text keeps its letters.
    quoted = false;
    for (qsizetype i = 0; i + 1 < fullFormat.size(); ++i) {
        if (fullFormat[i] == u'\'')
            quoted = !quoted;
        else if (!quoted && fullFormat[i] == u'y') {
            fullFormat.replace(i, 2, QStringLiteral("yyyy"));
            break;
        }
    }
    return locale.toDate(fullText, fullFormat);
}

QDate TDateEdit::dateFromText(const QString &text, int currentYear) const
{
    const QString t = text.trimmed();
    const QLocale loc = locale();
    // First as the input's own parser reads what the input shows.
    QString own = t;
    if (int pos = 0; validate(own, pos) == QValidator::Acceptable) {
        // Only what the input would write itself: its parser takes a
        // weekday that contradicts the date.
        if (const QDateTime d = dateTimeFromText(own);
            d.isValid() && textFromDateTime(d).compare(t, Qt::CaseInsensitive) == 0)
            return d.date();
    }
    const QString shortFormat = loc.dateFormat(QLocale::ShortFormat);
    // Qt would put a two-digit year in the 1900s.
    const bool twoDigitYear = shortFormat.contains(QLatin1String("yy")) && !shortFormat.contains(QLatin1String("yyy"));
    if (twoDigitYear) {
        if (const QDate d = fullYearDate(t, shortFormat, loc, currentYear); d.isValid())
            return d;
    }
    for (const QString &format : {shortFormat, loc.dateFormat(QLocale::LongFormat)}) {
        if (format == shortFormat && twoDigitYear)
            continue;
        if (const QDate d = loc.toDate(t, format); d.isValid())
            return d;
        if (const QDate d = readByNames(t, format, loc); d.isValid())
            return d;
    }
    static const QRegularExpression iso(QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})$"));
    const QRegularExpressionMatch m = iso.match(t);
    if (m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return {};
}

bool TDateEdit::pasteText(const QString &text)
{
    const QDate d = dateFromText(text, QDate::currentDate().year());
    if (!d.isValid() || d < minimumDate() || d > maximumDate())
        return false;
    setDate(d);
    return true;
}

void TDateEdit::openCalendar()
{
    // As a click on the arrow opens it: QDateTimeEdit offers no call.
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QPoint arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this).center();
    QMouseEvent press(QEvent::MouseButtonPress, arrow, mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QDateEdit::mousePressEvent(&press);
}

int TDateEdit::widestDateWidth() const
{
    // The widest weekday and month names together, with two-digit day and
    // four-digit year: the widest text the display format can make.
    const QFontMetrics fm = fontMetrics();
    const QLocale loc = locale();
    const auto widest = [&fm](auto name, int count) {
        int best = 1, bestWidth = -1;
        for (int i = 1; i <= count; ++i) {
            if (const int w = fm.horizontalAdvance(name(i)); w > bestWidth) {
                best = i;
                bestWidth = w;
            }
        }
        return best;
    };
    const int weekday = widest([&loc](int i) { return loc.dayName(i); }, 7);
    const int month = widest([&loc](int i) { return loc.monthName(i); }, 12);
    QDate sample(2000, month, 28);
    while (sample.dayOfWeek() != weekday)
        sample = sample.addYears(1);
    QString text = loc.toString(sample, displayFormat());
    text.replace(QString::number(sample.year()), QStringLiteral("8888"));
    // As QDateTimeEdit measures its own hint: text, a blank and the cursor,
    // then the style's frame and popup button around it.
    const QSize content(fm.horizontalAdvance(text + QLatin1Char(' ')) + 2, lineEdit()->sizeHint().height());
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, content, this).width();
}

void TDateEdit::contextMenuEvent(QContextMenuEvent *event)
{
    execMenu(createFrenchMenu(), event);
}

void TDateEdit::keyPressEvent(QKeyEvent *event)
{
    // A paste reads the whole date, in any of the forms above.
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        pasteText(QApplication::clipboard()->text());
        return;
    }
    // As in a combo box: F4 or Alt+Down opens the calendar.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_F4 && mods == Qt::NoModifier)
        || (event->key() == Qt::Key_Down && mods == Qt::AltModifier)) {
        event->accept();
        openCalendar();
        return;
    }
    QDateEdit::keyPressEvent(event);
}

namespace {

// Qt 6.4's QTimeEdit parses the locale's own short time form while it is
// built, and overflows a heap buffer on some of them (ee_GH's "AP 'ga'
// h:mm", where the AM/PM words are not Latin): the input is built in the
// C locale, then given the user's once its own format is set.
QLocale builtLocale;

QWidget *inCLocale(QWidget *parent)
{
    builtLocale = QLocale();
    QLocale::setDefault(QLocale::c());
    return parent;
}

} // namespace

TTimeEdit::TTimeEdit(QWidget *parent)
    : QTimeEdit(inCLocale(parent))
{
    setDisplayFormat(QStringLiteral("HH:mm:ss"));
    QLocale::setDefault(builtLocale);
    setLocale(builtLocale);
}

QMenu *TTimeEdit::createFrenchMenu()
{
    return inputMenu(this, lineEdit(), [](TTimeEdit *e, const QString &text) { e->pasteText(text); });
}

QTime TTimeEdit::timeFromText(const QString &text) const
{
    const QString t = text.trimmed();
    // As the input's own parser reads what it shows, in the locale's digits.
    QString own = t;
    if (int pos = 0; validate(own, pos) == QValidator::Acceptable) {
        if (const QDateTime d = dateTimeFromText(own); d.isValid())
            return d.time();
    }
    // In ASCII digits, or digits Qt cannot read in the locale's script.
    return QTime::fromString(asciiDigits(t), displayFormat());
}

bool TTimeEdit::pasteText(const QString &text)
{
    const QTime t = timeFromText(text);
    if (!t.isValid())
        return false;
    setTime(t);
    return true;
}

void TTimeEdit::contextMenuEvent(QContextMenuEvent *event)
{
    execMenu(createFrenchMenu(), event);
}

void TTimeEdit::keyPressEvent(QKeyEvent *event)
{
    // A paste reads the whole time, selected or not, as in the date input.
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        pasteText(QApplication::clipboard()->text());
        return;
    }
    QTimeEdit::keyPressEvent(event);
}
