// The About box: product, version, donation and contact links.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui { class TAboutBox; }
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

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    std::unique_ptr<Ui::TAboutBox> ui;
};
