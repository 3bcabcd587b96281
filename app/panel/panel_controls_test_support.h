// Tests of the other areas find the parameter panel's controls as a user does, by what they
// are on the main window (their object names), never through the panel's own members.
#pragma once

#include <stdexcept>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

namespace tessaly::testing {

// Only the main window's own area: its dialogs have boxes of the same names.
template <class Control> Control* PanelControl(QMainWindow& window, const QString& name) {
  QWidget* area = window.centralWidget();
  Control* control = area == nullptr ? nullptr : area->findChild<Control*>(name);
  if (control == nullptr)
    throw std::logic_error("the main window has no " + name.toStdString());
  return control;
}

template <class Index> QLineEdit* PanelBox(QMainWindow& window, Index index) {
  return PanelControl<QLineEdit>(window,
                                 QString("txtInData(%1)").arg(static_cast<long long>(index)));
}

template <class Index> QCheckBox* IterateBox(QMainWindow& window, Index index) {
  return PanelControl<QCheckBox>(window,
                                 QString("chkIterate(%1)").arg(static_cast<long long>(index)));
}

inline QListWidget* SegmentList(QMainWindow& window) {
  return PanelControl<QListWidget>(window, "lstPlotType");
}

inline QRadioButton* UnitsButton(QMainWindow& window, int index) {
  return PanelControl<QRadioButton>(window, QString("optUnits(%1)").arg(index));
}

inline QPushButton* PanelButton(QMainWindow& window, const char* name) {
  return PanelControl<QPushButton>(window, name);
}

} // namespace tessaly::testing
