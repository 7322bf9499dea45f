#pragma once
// The property panel: the settings of whatever is selected. For the page: paper size,
// orientation, margins and font. For a band: name, position, height, data set, group condition.
// For an object: name, position and size in millimetres, visibility, and by kind the text, font,
// alignment, frame, fill, display format and picture. Every change is one undoable step of the
// document; typing into one box makes one step.

#include "design_document.h"
#include "designer_prompts.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

namespace qor::designer {

class ColorButton;

class PropertyPanel : public QWidget {
  Q_OBJECT

 public:
  PropertyPanel(DesignDocument& document, DesignerPrompts& prompts, QWidget* parent = nullptr);

  // The user names offered for a data band's data set.
  void setDataSetNames(const QStringList& names);
  // Puts `text` into the selected text object at the text box's cursor; false when no text
  // object is selected.
  bool insertIntoText(const QString& text);

  QPlainTextEdit* textEdit() const { return text_; }

 private:
  void buildPageGroup();
  void buildGeometryGroup();
  void buildBandGroup();
  void buildTextGroup();
  void buildFontGroup();
  void buildFrameGroup();
  void buildFillGroup();
  void buildFormatGroup();
  void buildPictureGroup();
  void refresh();
  void refreshPage();
  void refreshGeometry();
  void refreshBand(const report::Band& band);
  void refreshObject(const report::ReportObject& object);

  // Applies `edit` to the selected object, as one undo step named `undoText`.
  void editSelected(const QString& undoText, const QString& mergeKey,
                    const std::function<void(report::ReportObject&)>& edit);
  void editMemo(const QString& undoText, const QString& mergeKey,
                const std::function<void(report::MemoObject&)>& edit);
  void editFont(const std::function<void(report::FontSpec&)>& edit, const QString& mergeKey);
  void editFrame(const QString& mergeKey, const std::function<void(report::FrameSpec&)>& edit);
  void setGeometry(int which, double millimetres);
  void loadPicture();

  DesignDocument& document_;
  DesignerPrompts& prompts_;
  bool refreshing_ = false;

  QGroupBox* pageGroup_;
  QComboBox* paperSize_;
  QComboBox* orientation_;
  QDoubleSpinBox* paperWidth_;
  QDoubleSpinBox* paperHeight_;
  QDoubleSpinBox* margins_[4];  // left, top, right, bottom
  QFontComboBox* pageFontName_;
  QSpinBox* pageFontHeight_;

  QGroupBox* geometryGroup_;
  QLineEdit* name_;
  QDoubleSpinBox* geometry_[4];  // left, top, width, height
  QCheckBox* visible_;
  QCheckBox* printable_;
  QComboBox* shiftMode_;  // in the order of ShiftMode

  QGroupBox* bandGroup_;
  QComboBox* bandDataSet_;
  QLineEdit* bandCondition_;
  QCheckBox* bandStartNewPage_;
  QCheckBox* bandKeepTogether_;
  QCheckBox* bandAllowSplit_;
  QCheckBox* bandKeepFooter_;
  QCheckBox* bandPrintChildIfInvisible_;

  QGroupBox* textGroup_;
  QPlainTextEdit* text_;
  QCheckBox* wordWrap_;
  QCheckBox* shrinkToFit_;
  QComboBox* hAlign_;
  QComboBox* vAlign_;

  QGroupBox* fontGroup_;
  QCheckBox* parentFont_;
  QFontComboBox* fontName_;
  QSpinBox* fontHeight_;
  QCheckBox* bold_;
  QCheckBox* italic_;
  QCheckBox* underline_;
  ColorButton* fontColor_;

  QGroupBox* frameGroup_;
  QCheckBox* frameSides_[4];  // left, top, right, bottom
  QDoubleSpinBox* frameWidth_;
  ColorButton* frameColor_;
  QComboBox* frameStyle_;

  QGroupBox* fillGroup_;
  ColorButton* fillColor_;

  QGroupBox* formatGroup_;
  QComboBox* formatKind_;
  QLineEdit* formatString_;
  QLineEdit* decimalSeparator_;

  QGroupBox* pictureGroup_;
  QCheckBox* stretched_;
  QCheckBox* keepAspect_;
  QCheckBox* center_;
};

}  // namespace qor::designer
