// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The main window: its frame (the two pages, tool bars, About button and
// status bar), the list of results, and the refresh on every tick and input.
#pragma once

#include "moments.h"
#include "platform.h"
#include "reading.h"

#include <QMainWindow>

#include <functional>
#include <memory>

namespace Ui { class TMainForm; }
namespace chinese { class YearTable; }
class QLabel;
class TAboutBox;
class TImageList;
class TResultList;
class TSecondTick;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    struct Environment {
        Platform platform = currentPlatform();
        // The current local moment; tests put a fixed or moving clock here.
        std::function<moments::Moment()> now = &reading::localNow;
        // The year table's database; tests point it where none can open.
        const char *database = ":memory:";
    };

    explicit TMainForm(QWidget *parent = nullptr);
    explicit TMainForm(const Environment &env, QWidget *parent = nullptr);
    ~TMainForm() override;

    Platform platform() const { return m_env.platform; }
    // The tallest the window may be on a screen, title bar included: the
    // available area, or where it is the whole screen, 95% of it.
    static int maxWindowHeight(const QRect &screen, const QRect &available, int titleBar);

    // Connects the sign icons once the resource module exists.
    void attachSignImages(TImageList *images);
    TAboutBox *aboutBox() const { return m_aboutBox; }
    bool chineseTableLoaded() const;
    // Every text that result field `field` can show (what its width is
    // measured for).
    QStringList possibleTexts(int field) const { return m_reader.possibleTexts(static_cast<reading::Field>(field)); }

    // Every result from the inputs and the clock. A failure is reported
    // here, with the standard report: these run from signals, which no
    // exception may leave.
    void refresh();
    // Each second: the status text, then the refresh.
    void onTick();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildFrame();
    void chooseLayout();
    void addKeys();
    void orderTabStops();
    void loadChineseYearTable();
    void startInputs();
    // The inputs of the moment the age is read at, set to `now` (unchosen).
    void setAt(moments::Moment now);
    // Whether the age is read at a chosen moment, and the moment it is read at.
    bool readsAtChosenMoment() const;
    moments::Moment readingMoment() const;
    // Every input and result, then the status clock, to the clipboard.
    void copyAll();
    // The About box, modal.
    void showAbout();
    // The About tab, the results (the tool bar's two buttons).
    void showAboutTab();
    void showResults();
    // Rows, inputs, label column, fields and the window sized from their
    // content, within the screen (windowfit.cpp).
    void fitToContent();
    QSize contentSize();
    // The whole frame moved onto the screen's work area where it is not.
    void keepWithinScreen();
    // refresh() and onTick() letting a failure out, as the window's
    // start-up wants it.
    void readNow();
    void tick();
    // Every result read at `now`, written.
    void readAt(moments::Moment now);
    // Writes the fields that the reading filled, and the sign icon.
    void showReading(const reading::Reading &r);

    std::unique_ptr<Ui::TMainForm> ui;
    Environment m_env;
    TResultList *m_list = nullptr;
    TAboutBox *m_aboutBox = nullptr;
    QLabel *lblStatusText = nullptr;
    TSecondTick *m_tick = nullptr;
    std::unique_ptr<chinese::YearTable> m_yearTable;
    reading::Reader m_reader;         // through the year table
    bool m_atChosen = false;          // the moment to read at was chosen, not set
};
