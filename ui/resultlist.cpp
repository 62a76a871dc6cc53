// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

#include "resultlist.h"
#include "inputs.h"
#include "resultfield.h"
#include "rowlabel.h"
#include "signicons.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

TResultList::TResultList(QWidget *parent)
    : QWidget(parent)
{
    auto *rows = new QVBoxLayout(this);
    rows->setObjectName(QStringLiteral("ListBox1Layout"));
    rows->setSpacing(0);
    rows->setContentsMargins(8, 8, 8, 0);
    // The list has no background: the window (and a dark theme) shows through.
    setAutoFillBackground(false);
}

void TResultList::build(const Row *rows, std::size_t count)
{
    auto *column = static_cast<QVBoxLayout *>(layout());
    for (std::size_t i = 0; i < count; ++i) {
        if (rows[i].sameLine && !m_rows.isEmpty())
            controlFor(rows[i], m_rows.last());
        else
            column->addWidget(addRow(rows[i]));
    }
    column->addStretch(1);
    paintHeaderBands();
}

QWidget *TResultList::addRow(const Row &row)
{
    auto *rowWidget = new QWidget(this);
    const bool header = row.kind == Kind::Header, footer = row.kind == Kind::Spacer;
    const int number = header ? ++m_headers : footer ? ++m_footers : ++m_items;
    rowWidget->setObjectName(QStringLiteral("ListBox%1%2")
                                 .arg(header ? u"GroupHeader"_s : footer ? u"GroupFooter"_s : u"Item"_s)
                                 .arg(number));
    auto *line = new QHBoxLayout(rowWidget);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    const bool takesColumn = row.kind == Kind::Value || row.kind == Kind::Icon;
    if (row.label) {
        auto *label = new TRowLabel(rowWidget);
        label->setObjectName(rowWidget->objectName() + u"Text"_s);
        label->setText(QString::fromUtf16(row.label));
        line->addWidget(label, takesColumn ? 0 : 1);
        if (takesColumn)
            m_columnLabels << label;
        if (header) {
            label->setContentsMargins(4, 0, 0, 0);
            rowWidget->setAutoFillBackground(true);
            m_headerRows << rowWidget;
        }
    }
    if (header)
        m_header = QString::fromUtf16(row.label);
    if (QWidget *control = controlFor(row, rowWidget))
        line->addWidget(control, 1);
    if (row.kind == Kind::Value && !m_header.isEmpty()) {
        // The group's title is heard before its first result's name, where
        // that name does not say it already.
        TStyledCustomEdit *value = m_fields[row.field];
        if (value->accessibleName() != m_header)
            value->setGroupTitle(m_header);
        m_header.clear();
    }
    m_rows << rowWidget;
    return rowWidget;
}

QWidget *TResultList::glyphFor(const Row &row, QWidget *rowWidget)
{
    // The glyph at the left of the value column, as the fields' text.
    auto *control = new QWidget(rowWidget);
    control->setObjectName(QStringLiteral("Layout2"));
    m_glyph = new TGlyph(control);
    m_glyph->setObjectName(QString::fromLatin1(row.name));
    m_glyph->setAccessibleName(QString::fromUtf16(row.accessibleName));
    auto *line = new QHBoxLayout(control);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(m_glyph);
    line->addStretch(1);
    return control;
}

QWidget *TResultList::inputFor(const Row &row, QWidget *rowWidget)
{
    const auto which = static_cast<Input>(row.field == At ? At : Birth);
    QWidget *input = nullptr;
    if (row.kind == Kind::DateInput) {
        input = m_dates[which] = new TDateEdit(rowWidget);
    } else {
        input = m_times[which] = new TTimeEdit(rowWidget);
        if (m_dates[which])
            m_dates[which]->pairWith(m_times[which]);
    }
    // The inputs of the moment the age is read at wait for their check box.
    if (which == At && m_check) {
        input->setEnabled(m_check->isChecked());
        connect(m_check, &QCheckBox::toggled, input, &QWidget::setEnabled);
    }
    return input;
}

QWidget *TResultList::controlFor(const Row &row, QWidget *rowWidget)
{
    QWidget *control = nullptr;
    switch (row.kind) {
    case Kind::DateInput:
    case Kind::TimeInput:
        control = inputFor(row, rowWidget);
        break;
    case Kind::Check:
        control = m_check = new QCheckBox(QString::fromUtf16(row.accessibleName), rowWidget);
        break;
    case Kind::Value:
        control = m_fields[row.field] = new TStyledCustomEdit(rowWidget);
        break;
    case Kind::Icon:
        return glyphFor(row, rowWidget);
    default:
        return nullptr;
    }
    control->setObjectName(QString::fromLatin1(row.name));
    control->setAccessibleName(QString::fromUtf16(row.accessibleName));
    m_tabStops << control;
    if (row.kind != Kind::Value) {
        // An input keeps its width, at the row's left, or after the control
        // of the line it joins.
        m_inputs << control;
        auto *holder = static_cast<QHBoxLayout *>(rowWidget->layout());
        if (row.sameLine && holder->count() > 0) {
            holder->insertSpacing(holder->count() - 1, 4);
            holder->insertWidget(holder->count() - 1, control);
        } else {
            holder->addWidget(control);
            holder->addStretch(1);
        }
        return nullptr;
    }
    return control;
}

TStyledCustomEdit *TResultList::field(int field) const
{
    const auto it = m_fields.find(field);
    return it == m_fields.end() ? nullptr : it->second;
}

QString TResultList::plainText() const
{
    QStringList lines;
    for (QWidget *stop : m_tabStops) {
        if (stop == m_dates[At] || stop == m_times[At])
            continue; // on their check box's line
        QString value;
        if (stop == m_check) {
            if (!m_check->isChecked() || !m_dates[At] || !m_times[At])
                continue;
            value = m_dates[At]->text() + u" à "_s + m_times[At]->text();
        } else if (auto *input = qobject_cast<QAbstractSpinBox *>(stop)) {
            value = input->text();
        } else {
            value = static_cast<TStyledCustomEdit *>(stop)->value(); // as given, not as a font draws it
        }
        lines << stop->accessibleName() + u" : "_s + value;
    }
    return lines.join(u'\n');
}

void TResultList::setCopyAllAction(QAction *action)
{
    for (const auto &[field, edit] : m_fields)
        edit->setCopyAllAction(action);
}

void TResultList::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        paintHeaderBands();
}

void TResultList::paintHeaderBands()
{
    // A tint of the text colour over the window's: visible on light and
    // dark palettes alike, where the button colour may equal the window's.
    const QPalette base = palette();
    const QColor window = base.color(QPalette::Window), text = base.color(QPalette::WindowText);
    const auto mix = [](int a, int b) { return (a * 88 + b * 12) / 100; };
    const QColor band(mix(window.red(), text.red()), mix(window.green(), text.green()),
                      mix(window.blue(), text.blue()));
    for (QWidget *row : std::as_const(m_headerRows)) {
        QPalette p = row->palette();
        p.setColor(QPalette::Window, band);
        row->setPalette(p);
    }
}

void TResultList::fitContent(int rowHeight, const std::function<QStringList(int field)> &texts)
{
    // A row whose input needs more than the rest (the date input's calendar
    // button, from Qt 6.8) takes it alone.
    for (QWidget *row : std::as_const(m_rows)) {
        int height = rowHeight;
        for (QWidget *input : std::as_const(m_inputs)) {
            if (input->parentWidget() == row)
                height = std::max(height, input->minimumSizeHint().height());
        }
        row->setFixedHeight(height);
    }
    // The inputs: 217 wide, wider where the widest date needs it.
    const int inputWidth = std::max({217, m_dates[Birth] ? m_dates[Birth]->widestDateWidth() : 0,
                                     m_times[Birth] ? m_times[Birth]->sizeHint().width() : 0});
    for (QWidget *input : std::as_const(m_inputs)) {
        if (input != m_check && input != m_times[At])
            input->setFixedWidth(inputWidth);
    }
    // Beside the date, the time takes only what it needs.
    if (m_times[At])
        m_times[At]->setFixedWidth(m_times[At]->sizeHint().width());
    // The label column: 128, wider where a label (or the check box in it)
    // needs it.
    int labelWidth = std::max(128, m_check ? m_check->sizeHint().width() + 6 : 0);
    for (QLabel *label : std::as_const(m_columnLabels))
        labelWidth = std::max(labelWidth, label->sizeHint().width() + 6);
    for (QLabel *label : std::as_const(m_columnLabels))
        label->setFixedWidth(labelWidth);
    if (m_check)
        m_check->setFixedWidth(labelWidth);
    fitFields(texts);
}

namespace {

// The font's widest digit.
QChar widestDigit(const QFontMetrics &fm)
{
    QChar widest = u'0';
    for (QChar d = u'1'; d <= u'9'; d = QChar(d.unicode() + 1)) {
        if (fm.horizontalAdvance(d) > fm.horizontalAdvance(widest))
            widest = d;
    }
    return widest;
}

// `text` with every digit replaced by `widest`.
QString widestDigits(QString text, QChar widest)
{
    for (QChar &c : text) {
        if (c.isDigit())
            c = widest;
    }
    return text;
}

} // namespace

void TResultList::fitFields(const std::function<QStringList(int field)> &texts)
{
    if (m_fields.empty())
        return;
    // Each field as wide as the widest text it can show (the fields share
    // one font: each text is measured once).
    const QChar digit = widestDigit(m_fields.begin()->second->fontMetrics());
    QHash<QString, int> measured;
    TStyledCustomEdit::Advances advances;
    for (const auto &[number, field] : m_fields) {
        int width = 0;
        for (const QString &t : texts(number)) {
            const QString shown = widestDigits(TStyledCustomEdit::measurable(t), digit);
            auto it = measured.find(shown);
            if (it == measured.end())
                it = measured.insert(shown, field->widthFor(shown, advances));
            width = std::max(width, *it);
        }
        field->setMinimumWidth(width);
    }
}
