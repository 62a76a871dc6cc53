// The main window: inputs, result fields, the refresh and the clock tick.
#pragma once

#include "moments.h"
#include "platform.h"
#include "reading.h"

#include <QList>
#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

namespace Ui { class TMainForm; }
namespace chinese { class Database; class YearQuery; }
class QDateTime;
class QLabel;
class TStyledCustomEdit;
class QTimer;
class TAboutBox;
class TImageList;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    struct Environment {
        Platform platform = currentPlatform();
        // The current local moment; tests put a fixed or moving clock here.
        std::function<moments::TDateTime()> now = &TMainForm::localNow;
        // The year table's database; tests point it where none can open.
        const char *database = ":memory:";
    };

    explicit TMainForm(QWidget *parent = nullptr);
    TMainForm(const Environment &env, QWidget *parent = nullptr);
    ~TMainForm() override;

    static moments::TDateTime localNow();
    // The moment of a local date-time; throws EConvertError outside years 1..9999.
    static moments::TDateTime momentOf(const QDateTime &local);
    // The status bar's text for `moment` in the current locale.
    static QString statusText(moments::TDateTime moment);
    // The tallest the window may be on a screen, title bar included: the
    // available area, or where it is the whole screen, 95% of it.
    static int maxWindowHeight(const QRect &screen, const QRect &available, int titleBar);
    // Milliseconds from `now` to the tick after the next wall-clock second.
    static int nextTickDelay(moments::TDateTime now);
    // The platform as this window's own code sees it at compile time.
    static Platform builtPlatform();
    Platform platform() const { return m_env.platform; }

    // Connects the sign icons once the resource module exists.
    void attachSignImages(TImageList *images);
    TAboutBox *aboutBox() const { return m_aboutBox; }
    bool chineseTableLoaded() const { return m_tableLoaded; }

    void DatepikerChange();
    void tmrClockTimer();


protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void FormShow();
    void cmdAboutClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void LoadChineseYearTable();
    // Ctrl+Q, and the keys that leave the About tab.
    void addKeys();
    // Sizes rows, inputs, label column, fields and the window from their
    // content, within the screen.
    void fitToContent();
    void paintHeaderBands();
    // Writes the fields that the reading filled, and the sign icon.
    void showReading(const reading::Reading &r);

    std::unique_ptr<Ui::TMainForm> ui;
    Environment m_env;
    TAboutBox *m_aboutBox = nullptr;
    QLabel *lblStatusText = nullptr;
    QTimer *tmrClock = nullptr;
    std::unique_ptr<chinese::Database> m_database;
    std::unique_ptr<chinese::YearQuery> m_yearQuery;
    bool m_tableLoaded = false;
    std::array<TStyledCustomEdit *, reading::FieldCount> m_fields{};
    QList<QWidget *> m_headerRows;
    QList<QLabel *> m_columnLabels;
};
