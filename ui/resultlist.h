// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The main window's list: labels, the inputs, group headers and the
// result fields, built from one table of rows and sized from their content.
#pragma once

#include <QList>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <map>

class QAction;
class QCheckBox;
class QLabel;
class TDateEdit;
class TGlyph;
class TStyledCustomEdit;
class TTimeEdit;

class TResultList : public QWidget {
    Q_OBJECT
public:
    enum class Kind {
        Label,     // a text across the row
        DateInput, // a date input: the birth's, or the moment the age is read at
        TimeInput, // a time input, the same
        Check,     // a check box in the label column, which enables the inputs on its line
        Spacer,    // an empty row
        Header,    // a group's title on a band
        Value,     // a result field, after its label (or across the row without one)
        Icon,      // the sign's glyph, after its label
    };
    struct Row {
        Kind kind;
        const char16_t *label = nullptr;          // the French text at the row's left
        const char16_t *accessibleName = nullptr; // of the row's control
        const char *name = nullptr;               // the control's objectName
        int field = -1;                           // a value's field in the reading; an input's Input
        bool sameLine = false;                    // on the row above, after its control
    };
    // Which moment an input gives: the birth, or the one the age is read at.
    enum Input { Birth = 0, At = 1 };

    explicit TResultList(QWidget *parent = nullptr);

    // Builds the rows, top to bottom. Rows are named as list items are
    // ("ListBoxItem1", "ListBoxGroupHeader1", "ListBoxGroupFooter1" …).
    template <std::size_t N>
    void build(const Row (&rows)[N]) { build(rows, N); }
    void build(const Row *rows, std::size_t count);

    TDateEdit *dateInput(Input which = Birth) const { return m_dates[which]; }
    TTimeEdit *timeInput(Input which = Birth) const { return m_times[which]; }
    // The check box that puts the age at a moment of one's choosing.
    QCheckBox *atCheck() const { return m_check; }
    TGlyph *glyph() const { return m_glyph; }
    // The result field that shows the reading's `field`.
    TStyledCustomEdit *field(int field) const;
    // The inputs and the result fields, top to bottom: the Tab order.
    QList<QWidget *> tabStops() const { return m_tabStops; }
    // Every input and result as "Nom : valeur" lines, top to bottom; the
    // moment the age is read at as one line, while its check box is checked.
    QString plainText() const;
    // Offers `action` ("Copier tout") in every result's menu.
    void setCopyAllAction(QAction *action);

    // Rows `rowHeight` high (a row whose input needs more, that much), the
    // inputs as wide as their widest text, the label column as wide as its
    // widest label (128 at least), and each result field as wide as the
    // widest of `texts(field)`.
    void fitContent(int rowHeight, const std::function<QStringList(int field)> &texts);

protected:
    void changeEvent(QEvent *event) override;

private:
    QWidget *addRow(const Row &row);
    QWidget *controlFor(const Row &row, QWidget *rowWidget);
    // The sign's glyph in its holder, at the value column's left.
    QWidget *glyphFor(const Row &row, QWidget *rowWidget);
    void paintHeaderBands();
    void fitFields(const std::function<QStringList(int field)> &texts);

    QWidget *inputFor(const Row &row, QWidget *rowWidget);

    TDateEdit *m_dates[2] = {};
    TTimeEdit *m_times[2] = {};
    QCheckBox *m_check = nullptr;
    TGlyph *m_glyph = nullptr;
    std::map<int, TStyledCustomEdit *> m_fields;
    QList<QWidget *> m_tabStops, m_rows, m_headerRows, m_inputs;
    QList<QLabel *> m_columnLabels;
    int m_items = 0, m_headers = 0, m_footers = 0;
    QString m_header; // the title of a group whose first result is still to come
};
