/*
 * A side panel of grouped form controls that shows and edits whatever is selected in the
 * DesignDocument: the page, a band or an object. Every group is built once in the constructor.
 * refresh then shows only the groups that fit the selection and fills their controls from the
 * document whenever the document reports a change or a new selection. Edits flow the other way:
 * each control's signal builds a small edit function and hands it to editPage, editBand or
 * editObject with an undo text, and with a merge key for controls whose values change step by
 * step. The refreshing_ flag and QSignalBlocker keep this filling from turning back into new
 * edits.
 */
#include "property_panel.h"

#include "color_button.h"
#include "designer_prompts.h"
#include "embedded_content.h"
#include "paper_sizes.h"
#include "report_error.h"
#include "template_color.h"
#include "units.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qor::designer {

using namespace qor::report;

namespace {

// Each object kind that draws a frame keeps its own FrameSpec member, and this picks it by kind so
// one code path can read and edit the frame of any of them. A kind the switch does not list gives
// null, which hides the frame group and turns frame edits into no-ops.
const FrameSpec* frameOf(const ReportObject& object) {
  switch (object.kind()) {
    case ObjectKind::Memo:
    case ObjectKind::SysMemo:
      return &static_cast<const MemoObject&>(object).frame;
    case ObjectKind::Line:
      return &static_cast<const LineObject&>(object).frame;
    case ObjectKind::Shape:
      return &static_cast<const ShapeObject&>(object).frame;
    case ObjectKind::Picture:
      return &static_cast<const PictureObject&>(object).frame;
    case ObjectKind::Rich:
      return &static_cast<const RichObject&>(object).frame;
    case ObjectKind::Barcode:
    case ObjectKind::Barcode2D:
      return &static_cast<const BarcodeObject&>(object).frame;
    case ObjectKind::Gradient:
      return &static_cast<const GradientObject&>(object).frame;
    case ObjectKind::CheckBox:
      return &static_cast<const CheckBoxObject&>(object).frame;
  }
  return nullptr;
}

// The non-const form reuses the const lookup; the returned pointer points into the caller's own
// non-const object.
FrameSpec* frameOf(ReportObject& object) {
  return const_cast<FrameSpec*>(frameOf(static_cast<const ReportObject&>(object)));
}

// Only kinds with a fill colour return one. Line, Picture and Gradient fall to the default and
// give null, so the fill group is hidden for them and a picked fill colour leaves them unchanged.
const TemplateColor* fillOf(const ReportObject& object) {
  switch (object.kind()) {
    case ObjectKind::Memo:
    case ObjectKind::SysMemo:
      return &static_cast<const MemoObject&>(object).fillColor;
    case ObjectKind::Shape:
      return &static_cast<const ShapeObject&>(object).fillColor;
    case ObjectKind::Rich:
      return &static_cast<const RichObject&>(object).fillColor;
    case ObjectKind::Barcode:
    case ObjectKind::Barcode2D:
      return &static_cast<const BarcodeObject&>(object).fillColor;
    case ObjectKind::CheckBox:
      return &static_cast<const CheckBoxObject&>(object).fillColor;
    default:
      return nullptr;
  }
}

// Memo and SysMemo are both stored as MemoObject, so the text, font and format controls treat them
// alike.
bool isMemo(const ReportObject& object) {
  return object.kind() == ObjectKind::Memo || object.kind() == ObjectKind::SysMemo;
}

// The value is in millimetres with one decimal and half-millimetre steps. Keyboard tracking is
// off, so valueChanged, and with it an edit, fires when typing is finished rather than on each
// digit. The lower bound defaults to -2000, so a position may lie left of or above the origin.
QDoubleSpinBox* millimetreBox(QWidget* parent, const char* name, double minimum = -2000) {
  auto* box = new QDoubleSpinBox(parent);
  box->setObjectName(QLatin1String(name));
  box->setRange(minimum, 2000);
  box->setDecimals(1);
  box->setSingleStep(0.5);
  box->setSuffix(QStringLiteral(" мм"));
  box->setKeyboardTracking(false);
  return box;
}

// Like the other small factories, this gives the control an object name as well as a parent, which
// owns it.
QCheckBox* checkBox(QWidget* parent, const char* name, const QString& text) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(QLatin1String(name));
  return box;
}

QComboBox* comboBox(QWidget* parent, const char* name, const QStringList& items) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QLatin1String(name));
  box->addItems(items);
  return box;
}

QLineEdit* lineEdit(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QLatin1String(name));
  return edit;
}

// The set* helpers write a value while the control's signals are blocked, so filling a control
// from the document does not start an edit of its own.
void setChecked(QCheckBox* box, bool checked) {
  const QSignalBlocker blocker(box);
  box->setChecked(checked);
}

void setValue(QDoubleSpinBox* box, double value) {
  const QSignalBlocker blocker(box);
  box->setValue(value);
}

void setIndex(QComboBox* box, int index) {
  const QSignalBlocker blocker(box);
  box->setCurrentIndex(index);
}

// An equal text is skipped, so a field that has not changed keeps its cursor position and
// selection, which QLineEdit::setText would reset.
void setText(QLineEdit* edit, const QString& text) {
  if (edit->text() == text) return;
  const QSignalBlocker blocker(edit);
  edit->setText(text);
}

}  // namespace

// The groups must exist before the loop below adds them to the layout and before refresh shows and
// fills them. Both a document change and a new selection trigger a full refresh.
PropertyPanel::PropertyPanel(DesignDocument& document, DesignerPrompts& prompts, QWidget* parent)
    : QWidget(parent), document_(document), prompts_(prompts) {
  setObjectName(QStringLiteral("PropertyPanel"));
  auto* layout = new QVBoxLayout(this);
  buildPageGroup();
  buildGeometryGroup();
  buildBandGroup();
  buildTextGroup();
  buildFontGroup();
  buildFrameGroup();
  buildFillGroup();
  buildFormatGroup();
  buildPictureGroup();
  for (QGroupBox* group : {pageGroup_, geometryGroup_, bandGroup_, textGroup_, fontGroup_,
                           frameGroup_, fillGroup_, formatGroup_, pictureGroup_})
    layout->addWidget(group);
  // The stretch takes up the spare height, so the groups stay packed at the top.
  layout->addStretch();
  connect(&document_, &DesignDocument::changed, this, &PropertyPanel::refresh);
  connect(&document_, &DesignDocument::selectionChanged, this, &PropertyPanel::refresh);
  refresh();
}

void PropertyPanel::buildPageGroup() {
  pageGroup_ = new QGroupBox(QStringLiteral("Страница"), this);
  auto* form = new QFormLayout(pageGroup_);
  paperSize_ = comboBox(pageGroup_, "paperSize", {});
  // Each item carries its paper code as data, so the handler reads the code rather than the index,
  // and refreshPage finds the item by code.
  for (const PaperSize& size : paperSizes()) paperSize_->addItem(size.name, size.code);
  orientation_ =
      comboBox(pageGroup_, "orientation", {QStringLiteral("Книжная"), QStringLiteral("Альбомная")});
  // Paper width and height cannot go below 10 mm, and margins cannot go below 0.
  paperWidth_ = millimetreBox(pageGroup_, "paperWidth", 10);
  paperHeight_ = millimetreBox(pageGroup_, "paperHeight", 10);
  const char* marginNames[] = {"leftMargin", "topMargin", "rightMargin", "bottomMargin"};
  for (int i = 0; i < 4; ++i) margins_[i] = millimetreBox(pageGroup_, marginNames[i], 0);
  pageFontName_ = new QFontComboBox(pageGroup_);
  pageFontName_->setObjectName(QStringLiteral("pageFontName"));
  pageFontHeight_ = new QSpinBox(pageGroup_);
  pageFontHeight_->setObjectName(QStringLiteral("pageFontHeight"));
  pageFontHeight_->setRange(1, 400);
  pageFontHeight_->setSuffix(QStringLiteral(" пикс."));
  form->addRow(QStringLiteral("Формат бумаги"), paperSize_);
  form->addRow(QStringLiteral("Ориентация"), orientation_);
  form->addRow(QStringLiteral("Ширина"), paperWidth_);
  form->addRow(QStringLiteral("Высота"), paperHeight_);
  form->addRow(QStringLiteral("Поле слева"), margins_[0]);
  form->addRow(QStringLiteral("Поле сверху"), margins_[1]);
  form->addRow(QStringLiteral("Поле справа"), margins_[2]);
  form->addRow(QStringLiteral("Поле снизу"), margins_[3]);
  form->addRow(QStringLiteral("Шрифт"), pageFontName_);
  form->addRow(QStringLiteral("Высота шрифта"), pageFontHeight_);

  // Every page control records its edit under this one undo text.
  const QString undoText = QStringLiteral("Параметры страницы");
  // Choosing a standard size applies it in the page's current orientation, while the custom entry
  // only records its code and keeps the width and height.
  connect(paperSize_, &QComboBox::currentIndexChanged, this, [=, this] {
    const int code = paperSize_->currentData().toInt();
    document_.editPage(undoText, [code](ReportPage& p) { setPaperSize(p, code); });
  });
  // Index 1 is the second item, landscape. setOrientation swaps width and height only when the
  // orientation really changes, so picking the current one again changes nothing.
  connect(orientation_, &QComboBox::currentIndexChanged, this, [=, this](int index) {
    document_.editPage(undoText, [index](ReportPage& p) { setOrientation(p, index == 1); });
  });
  // A size typed in by hand makes the paper custom.
  connect(paperWidth_, &QDoubleSpinBox::valueChanged, this, [=, this](double mm) {
    document_.editPage(undoText, [mm](ReportPage& p) {
      p.paperWidth = mm;
      p.paperSize = kCustomPaperSize;
    });
  });
  connect(paperHeight_, &QDoubleSpinBox::valueChanged, this, [=, this](double mm) {
    document_.editPage(undoText, [mm](ReportPage& p) {
      p.paperHeight = mm;
      p.paperSize = kCustomPaperSize;
    });
  });
  // Each margin box writes its own field through an array of pointers ordered like margins_: left,
  // top, right, bottom. It passes its own merge key, "margin0" to "margin3", so the four margins
  // never share a key.
  for (int i = 0; i < 4; ++i) {
    connect(margins_[i], &QDoubleSpinBox::valueChanged, this, [=, this](double mm) {
      document_.editPage(
          undoText,
          [i, mm](ReportPage& p) {
            double* margin[] = {&p.leftMargin, &p.topMargin, &p.rightMargin, &p.bottomMargin};
            *margin[i] = mm;
          },
          QStringLiteral("margin%1").arg(i));
    });
  }
  // Only the family name is taken from the chosen QFont; the height is set by its own box.
  connect(pageFontName_, &QFontComboBox::currentFontChanged, this, [=, this](const QFont& font) {
    document_.editPage(undoText, [family = font.family()](ReportPage& p) { p.font.name = family; });
  });
  // The template stores the font height negated: 12 in the box is stored as -12, and refreshPage
  // reads it back with std::abs.
  connect(pageFontHeight_, &QSpinBox::valueChanged, this, [=, this](int height) {
    document_.editPage(
        undoText, [height](ReportPage& p) { p.font.height = -height; }, QStringLiteral("pageFont"));
  });
}

void PropertyPanel::buildGeometryGroup() {
  geometryGroup_ = new QGroupBox(QStringLiteral("Объект"), this);
  auto* form = new QFormLayout(geometryGroup_);
  name_ = lineEdit(geometryGroup_, "name");
  const char* names[] = {"left", "top", "width", "height"};
  // Left and top may be negative down to -2000 mm, while width and height start at 0.
  for (int i = 0; i < 4; ++i)
    geometry_[i] = millimetreBox(geometryGroup_, names[i], i < 2 ? -2000 : 0);
  visible_ = checkBox(geometryGroup_, "visible", QStringLiteral("Видимый"));
  printable_ = checkBox(geometryGroup_, "printable", QStringLiteral("Печатается"));
  form->addRow(QStringLiteral("Имя"), name_);
  form->addRow(QStringLiteral("Слева"), geometry_[0]);
  form->addRow(QStringLiteral("Сверху"), geometry_[1]);
  form->addRow(QStringLiteral("Ширина"), geometry_[2]);
  form->addRow(QStringLiteral("Высота"), geometry_[3]);
  form->addRow(visible_);
  form->addRow(printable_);

  // The name is applied when editing finishes. An empty or all-space name is refused by calling
  // refresh, which writes the element's current name back into the field.
  connect(name_, &QLineEdit::editingFinished, this, [this] {
    const QString name = name_->text().trimmed();
    const ElementRef selected = document_.selection();
    if (name.isEmpty()) return refresh();
    // A selected band is renamed through editBand, and anything else goes through editSelected,
    // which targets the selected object.
    if (selected.isBand())
      document_.editBand(selected, QStringLiteral("Имя"), [name](Band& b) { b.name = name; });
    else
      editSelected(QStringLiteral("Имя"), {}, [name](ReportObject& o) { o.name = name; });
  });
  // Each box passes its index to setGeometry: 0 for left, 1 for top, 2 for width, 3 for height.
  for (int i = 0; i < 4; ++i)
    connect(geometry_[i], &QDoubleSpinBox::valueChanged, this,
            [=, this](double mm) { setGeometry(i, mm); });
  connect(visible_, &QCheckBox::toggled, this, [this](bool on) {
    const ElementRef selected = document_.selection();
    if (selected.isBand())
      document_.editBand(selected, QStringLiteral("Видимость"), [on](Band& b) { b.visible = on; });
    else
      editSelected(QStringLiteral("Видимость"), {}, [on](ReportObject& o) { o.visible = on; });
  });
  connect(printable_, &QCheckBox::toggled, this, [this](bool on) {
    editSelected(QStringLiteral("Печать объекта"), {}, [on](ReportObject& o) { o.printable = on; });
  });
}

// Converts the typed millimetres to the template's pixel units once, then writes the field picked
// by `which`. Each field has its own merge key, "geometry0" to "geometry3", in both the band and
// object cases.
void PropertyPanel::setGeometry(int which, double millimetres) {
  const double px = millimetresToPixels(millimetres);
  const ElementRef selected = document_.selection();
  const QString key = QStringLiteral("geometry%1").arg(which);
  if (selected.isBand()) {
    // Only the band's top and height can change; its left edge and width are the page's.
    document_.editBand(
        selected, QStringLiteral("Размер бэнда"),
        [which, px](Band& b) {
          // For a band, left (0) and width (2) are ignored, and refreshGeometry also disables
          // those boxes.
          if (which == 1) b.top = px;
          // A band's height is clamped at 0, while its top is taken as typed.
          if (which == 3) b.height = std::max(0.0, px);
        },
        key);
    return;
  }
  editSelected(QStringLiteral("Положение и размер"), key, [which, px](ReportObject& o) {
    double* values[] = {&o.left, &o.top, &o.width, &o.height};
    *values[which] = px;
  });
}

void PropertyPanel::buildBandGroup() {
  bandGroup_ = new QGroupBox(QStringLiteral("Бэнд"), this);
  auto* form = new QFormLayout(bandGroup_);
  bandDataSet_ = comboBox(bandGroup_, "bandDataSet", {});
  // The box is editable, so a data set name that is not in the list can be typed. NoInsert keeps
  // typed names out of the item list, which only setDataSetNames fills.
  bandDataSet_->setEditable(true);
  bandDataSet_->setInsertPolicy(QComboBox::NoInsert);
  bandCondition_ = lineEdit(bandGroup_, "bandCondition");
  bandStartNewPage_ = checkBox(bandGroup_, "bandStartNewPage", QStringLiteral("С новой страницы"));
  bandKeepTogether_ = checkBox(bandGroup_, "bandKeepTogether", QStringLiteral("Не разрывать"));
  form->addRow(QStringLiteral("Набор данных"), bandDataSet_);
  form->addRow(QStringLiteral("Условие группы"), bandCondition_);
  form->addRow(bandStartNewPage_);
  form->addRow(bandKeepTogether_);

  // This local editBand adds the refreshing_ check that editSelected gives object edits, so
  // filling the band controls never writes back into the band.
  const auto editBand = [this](const QString& undoText, const std::function<void(Band&)>& edit,
                               const QString& mergeKey = {}) {
    if (!refreshing_) document_.editBand(document_.selection(), undoText, edit, mergeKey);
  };
  // currentTextChanged fires on each character typed into the editable box, so these edits share
  // the merge key "dataSet". The name is stored trimmed.
  connect(bandDataSet_, &QComboBox::currentTextChanged, this, [=](const QString& name) {
    editBand(
        QStringLiteral("Набор данных"), [name](Band& b) { b.dataSetName = name.trimmed(); },
        QStringLiteral("dataSet"));
  });
  // The condition is read from the field only when editing finishes, not on each keystroke.
  connect(bandCondition_, &QLineEdit::editingFinished, this, [=, this] {
    editBand(QStringLiteral("Условие группы"),
             [text = bandCondition_->text()](Band& b) { b.condition = text; });
  });
  connect(bandStartNewPage_, &QCheckBox::toggled, this, [=](bool on) {
    editBand(QStringLiteral("С новой страницы"), [on](Band& b) { b.startNewPage = on; });
  });
  connect(bandKeepTogether_, &QCheckBox::toggled, this, [=](bool on) {
    editBand(QStringLiteral("Не разрывать"), [on](Band& b) { b.keepTogether = on; });
  });
}

void PropertyPanel::buildTextGroup() {
  textGroup_ = new QGroupBox(QStringLiteral("Текст"), this);
  auto* form = new QFormLayout(textGroup_);
  text_ = new QPlainTextEdit(textGroup_);
  text_->setObjectName(QStringLiteral("text"));
  // With Tab moving focus, the text box never receives a tab character from the keyboard.
  text_->setTabChangesFocus(true);
  text_->setMinimumHeight(70);
  wordWrap_ = checkBox(textGroup_, "wordWrap", QStringLiteral("Перенос по словам"));
  shrinkToFit_ = checkBox(textGroup_, "shrinkToFit", QStringLiteral("Уменьшать, чтобы уместить"));
  shrinkToFit_->setToolTip(
      QStringLiteral("Текст длиннее поля печатается мельче, а не обрезается по краям поля"));
  hAlign_ = comboBox(textGroup_, "hAlign",
                     {QStringLiteral("Влево"), QStringLiteral("Вправо"),
                      QStringLiteral("По центру"), QStringLiteral("По ширине")});
  vAlign_ =
      comboBox(textGroup_, "vAlign",
               {QStringLiteral("Вверх"), QStringLiteral("Вниз"), QStringLiteral("По центру")});
  form->addRow(text_);
  form->addRow(wordWrap_);
  form->addRow(shrinkToFit_);
  form->addRow(QStringLiteral("По горизонтали"), hAlign_);
  form->addRow(QStringLiteral("По вертикали"), vAlign_);

  // Every change to the text is an edit of the whole plain text. All such edits share the merge
  // key "text", so a run of typing is recorded under one key.
  connect(text_, &QPlainTextEdit::textChanged, this, [this] {
    if (refreshing_) return;
    editMemo(QStringLiteral("Текст"), QStringLiteral("text"),
             [text = text_->toPlainText()](MemoObject& m) { m.text = text; });
  });
  connect(wordWrap_, &QCheckBox::toggled, this, [this](bool on) {
    editMemo(QStringLiteral("Перенос по словам"), {}, [on](MemoObject& m) { m.wordWrap = on; });
  });
  connect(shrinkToFit_, &QCheckBox::toggled, this, [this](bool on) {
    editMemo(QStringLiteral("Уменьшать, чтобы уместить"), {},
             [on](MemoObject& m) { m.shrinkToFit = on; });
  });
  // The combo boxes list the alignments in the order of their enumerations.
  connect(hAlign_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // The index is cast straight to the enumeration, so "По центру" at index 2 becomes the third
    // HAlign value.
    editMemo(QStringLiteral("Выравнивание"), {},
             [index](MemoObject& m) { m.hAlign = static_cast<HAlign>(index); });
  });
  connect(vAlign_, &QComboBox::currentIndexChanged, this, [this](int index) {
    editMemo(QStringLiteral("Выравнивание"), {},
             [index](MemoObject& m) { m.vAlign = static_cast<VAlign>(index); });
  });
}

// Every font control edits through here under the undo text "Шрифт". The merge key is forwarded,
// and only the height box passes one.
void PropertyPanel::editFont(const std::function<void(FontSpec&)>& edit, const QString& mergeKey) {
  editMemo(QStringLiteral("Шрифт"), mergeKey, [edit](MemoObject& m) {
    // Changing any part of the font gives the object a font of its own.
    if (m.parentFont) m.parentFont = false;
    edit(m.font);
  });
}

void PropertyPanel::buildFontGroup() {
  fontGroup_ = new QGroupBox(QStringLiteral("Шрифт"), this);
  auto* form = new QFormLayout(fontGroup_);
  parentFont_ = checkBox(fontGroup_, "parentFont", QStringLiteral("Шрифт страницы"));
  fontName_ = new QFontComboBox(fontGroup_);
  fontName_->setObjectName(QStringLiteral("fontName"));
  fontHeight_ = new QSpinBox(fontGroup_);
  fontHeight_->setObjectName(QStringLiteral("fontHeight"));
  fontHeight_->setRange(1, 400);
  fontHeight_->setSuffix(QStringLiteral(" пикс."));
  bold_ = checkBox(fontGroup_, "bold", QStringLiteral("Полужирный"));
  italic_ = checkBox(fontGroup_, "italic", QStringLiteral("Курсив"));
  underline_ = checkBox(fontGroup_, "underline", QStringLiteral("Подчёркнутый"));
  fontColor_ = new ColorButton(false, fontGroup_);
  fontColor_->setObjectName(QStringLiteral("fontColor"));
  form->addRow(parentFont_);
  form->addRow(QStringLiteral("Шрифт"), fontName_);
  form->addRow(QStringLiteral("Высота"), fontHeight_);
  auto* styles = new QHBoxLayout;
  styles->addWidget(bold_);
  styles->addWidget(italic_);
  styles->addWidget(underline_);
  form->addRow(styles);
  form->addRow(QStringLiteral("Цвет"), fontColor_);

  // Turning the page font on copies the page's font, as it is when the box is toggled, into the
  // object's own font. Turning it off leaves the object's font unchanged.
  connect(parentFont_, &QCheckBox::toggled, this, [this](bool on) {
    editMemo(QStringLiteral("Шрифт"), {}, [on, pageFont = document_.page().font](MemoObject& m) {
      m.parentFont = on;
      if (on) m.font = pageFont;
    });
  });
  connect(fontName_, &QFontComboBox::currentFontChanged, this, [this](const QFont& font) {
    editFont([family = font.family()](FontSpec& f) { f.name = family; }, {});
  });
  // The height is stored negated, as for the page font.
  connect(fontHeight_, &QSpinBox::valueChanged, this, [this](int height) {
    editFont([height](FontSpec& f) { f.height = -height; }, QStringLiteral("fontHeight"));
  });
  // Each style box owns one bit of the style mask and sets or clears only that bit, so the other
  // styles stay. With Bold|Italic, clearing italic leaves Bold.
  const std::pair<QCheckBox*, int> styleBoxes[] = {
      {bold_, FontSpec::Bold}, {italic_, FontSpec::Italic}, {underline_, FontSpec::Underline}};
  for (const auto& [box, bit] : styleBoxes) {
    connect(box, &QCheckBox::toggled, this, [this, bit = bit](bool on) {
      editFont([bit, on](FontSpec& f) { f.style = on ? (f.style | bit) : (f.style & ~bit); }, {});
    });
  }
  // The colour is turned into the template's form once, when it is picked, and the lambda captures
  // that value.
  connect(fontColor_, &ColorButton::colorPicked, this, [this](const QColor& color) {
    editFont([c = templateColor(color)](FontSpec& f) { f.color = c; }, {});
  });
}

// Every frame change is recorded under the undo text "Рамка". For a kind with no frame, frameOf
// gives null and the edit changes nothing.
void PropertyPanel::editFrame(const QString& mergeKey,
                              const std::function<void(FrameSpec&)>& edit) {
  editSelected(QStringLiteral("Рамка"), mergeKey, [edit](ReportObject& o) {
    if (FrameSpec* frame = frameOf(o)) edit(*frame);
  });
}

void PropertyPanel::buildFrameGroup() {
  frameGroup_ = new QGroupBox(QStringLiteral("Рамка"), this);
  auto* form = new QFormLayout(frameGroup_);
  const char* names[] = {"frameLeft", "frameTop", "frameRight", "frameBottom"};
  const QString texts[] = {QStringLiteral("Слева"), QStringLiteral("Сверху"),
                           QStringLiteral("Справа"), QStringLiteral("Снизу")};
  // Each checkbox is paired with its FrameSpec bit in the order left, top, right, bottom, the same
  // order refreshObject uses to fill them.
  const int sides[] = {FrameSpec::Left, FrameSpec::Top, FrameSpec::Right, FrameSpec::Bottom};
  auto* sidesRow = new QHBoxLayout;
  for (int i = 0; i < 4; ++i) {
    frameSides_[i] = checkBox(frameGroup_, names[i], texts[i]);
    sidesRow->addWidget(frameSides_[i]);
    // A side box sets or clears only its own bit: with Left|Top set, clearing Top leaves Left.
    connect(frameSides_[i], &QCheckBox::toggled, this, [this, side = sides[i]](bool on) {
      editFrame({},
                [side, on](FrameSpec& f) { f.sides = on ? (f.sides | side) : (f.sides & ~side); });
    });
  }
  frameWidth_ = new QDoubleSpinBox(frameGroup_);
  frameWidth_->setObjectName(QStringLiteral("frameWidth"));
  // The width is in pixels from 0.1 to 20, so a visible frame can never be set to zero width here.
  frameWidth_->setRange(0.1, 20);
  frameWidth_->setSingleStep(0.5);
  frameWidth_->setSuffix(QStringLiteral(" пикс."));
  frameColor_ = new ColorButton(false, frameGroup_);
  frameColor_->setObjectName(QStringLiteral("frameColor"));
  frameStyle_ = comboBox(frameGroup_, "frameStyle",
                         {QStringLiteral("Сплошная"), QStringLiteral("Штрих"),
                          QStringLiteral("Точки"), QStringLiteral("Штрих-точка"),
                          QStringLiteral("Штрих-точка-точка"), QStringLiteral("Двойная")});
  form->addRow(sidesRow);
  form->addRow(QStringLiteral("Толщина"), frameWidth_);
  form->addRow(QStringLiteral("Цвет"), frameColor_);
  form->addRow(QStringLiteral("Стиль"), frameStyle_);
  // Width edits pass the merge key "frameWidth", unlike the other frame controls, which pass none.
  connect(frameWidth_, &QDoubleSpinBox::valueChanged, this, [this](double width) {
    editFrame(QStringLiteral("frameWidth"), [width](FrameSpec& f) { f.width = width; });
  });
  connect(frameColor_, &ColorButton::colorPicked, this, [this](const QColor& color) {
    editFrame({}, [c = templateColor(color)](FrameSpec& f) { f.color = c; });
  });
  // The style index is cast straight to LineStyle, so the items must follow that enumeration's
  // order.
  connect(frameStyle_, &QComboBox::currentIndexChanged, this, [this](int index) {
    editFrame({}, [index](FrameSpec& f) { f.style = static_cast<FrameSpec::LineStyle>(index); });
  });
}

void PropertyPanel::buildFillGroup() {
  fillGroup_ = new QGroupBox(QStringLiteral("Заливка"), this);
  auto* form = new QFormLayout(fillGroup_);
  fillColor_ = new ColorButton(true, fillGroup_);
  fillColor_->setObjectName(QStringLiteral("fillColor"));
  form->addRow(QStringLiteral("Цвет"), fillColor_);
  connect(fillColor_, &ColorButton::colorPicked, this, [this](const QColor& color) {
    editSelected(QStringLiteral("Заливка"), {}, [c = templateColor(color)](ReportObject& o) {
      // fillOf returns a const pointer into o, which is non-const here. An object whose kind has
      // no fill is left unchanged.
      if (auto* fill = const_cast<TemplateColor*>(fillOf(o))) *fill = c;
    });
  });
}

void PropertyPanel::buildFormatGroup() {
  formatGroup_ = new QGroupBox(QStringLiteral("Формат отображения"), this);
  auto* form = new QFormLayout(formatGroup_);
  formatKind_ = comboBox(formatGroup_, "formatKind",
                         {QStringLiteral("Текст"), QStringLiteral("Число"),
                          QStringLiteral("Дата и время"), QStringLiteral("Логический")});
  formatString_ = lineEdit(formatGroup_, "formatString");
  decimalSeparator_ = lineEdit(formatGroup_, "decimalSeparator");
  // The separator is limited to one character, and an emptied field stores an empty string.
  decimalSeparator_->setMaxLength(1);
  form->addRow(QStringLiteral("Вид"), formatKind_);
  form->addRow(QStringLiteral("Формат"), formatString_);
  form->addRow(QStringLiteral("Десятичный разделитель"), decimalSeparator_);
  const QString undoText = QStringLiteral("Формат отображения");
  // The index becomes the DisplayFormat::Kind value directly, so the four items must follow that
  // enumeration's order.
  connect(formatKind_, &QComboBox::currentIndexChanged, this, [=, this](int index) {
    editMemo(undoText, {}, [index](MemoObject& m) {
      m.displayFormat.kind = static_cast<DisplayFormat::Kind>(index);
    });
  });
  connect(formatString_, &QLineEdit::editingFinished, this, [=, this] {
    editMemo(undoText, {},
             [text = formatString_->text()](MemoObject& m) { m.displayFormat.formatStr = text; });
  });
  connect(decimalSeparator_, &QLineEdit::editingFinished, this, [=, this] {
    editMemo(undoText, {}, [text = decimalSeparator_->text()](MemoObject& m) {
      m.displayFormat.decimalSeparator = text;
    });
  });
}

void PropertyPanel::buildPictureGroup() {
  pictureGroup_ = new QGroupBox(QStringLiteral("Рисунок"), this);
  auto* form = new QFormLayout(pictureGroup_);
  auto* load = new QPushButton(QStringLiteral("Загрузить..."), pictureGroup_);
  load->setObjectName(QStringLiteral("loadPicture"));
  stretched_ = checkBox(pictureGroup_, "stretched", QStringLiteral("Растянуть"));
  keepAspect_ = checkBox(pictureGroup_, "keepAspectRatio", QStringLiteral("Сохранять пропорции"));
  center_ = checkBox(pictureGroup_, "center", QStringLiteral("По центру"));
  form->addRow(load);
  form->addRow(stretched_);
  form->addRow(keepAspect_);
  form->addRow(center_);
  connect(load, &QPushButton::clicked, this, &PropertyPanel::loadPicture);
  // Picture settings are applied only when the selected object is a picture, and other kinds are
  // left unchanged.
  const auto editPicture = [this](const std::function<void(PictureObject&)>& edit) {
    editSelected(QStringLiteral("Рисунок"), {}, [edit](ReportObject& o) {
      if (o.kind() == ObjectKind::Picture) edit(static_cast<PictureObject&>(o));
    });
  };
  connect(stretched_, &QCheckBox::toggled, this,
          [=](bool on) { editPicture([on](PictureObject& p) { p.stretched = on; }); });
  connect(keepAspect_, &QCheckBox::toggled, this,
          [=](bool on) { editPicture([on](PictureObject& p) { p.keepAspectRatio = on; }); });
  connect(center_, &QCheckBox::toggled, this,
          [=](bool on) { editPicture([on](PictureObject& p) { p.center = on; }); });
}

// Asks for a file, turns it into the stored picture form, and puts the result in the selected
// picture's propData. An empty path ends with no change. A file that cannot be read or is not an
// image throws ReportError, which is shown through prompts_ with the object left as it was.
void PropertyPanel::loadPicture() {
  const QString path = prompts_.chooseFile(
      this, DesignerPrompts::FileKind::OpenPicture, QStringLiteral("Загрузить рисунок"),
      QStringLiteral("Рисунки (*.png *.jpg *.jpeg *.bmp *.gif);;Все файлы (*)"), QString());
  if (path.isEmpty()) return;
  try {
    const QByteArray data = pictureDataFromFile(path);
    editSelected(QStringLiteral("Рисунок"), {}, [&data](ReportObject& o) {
      if (o.kind() == ObjectKind::Picture) static_cast<PictureObject&>(o).propData = data;
    });
  } catch (const ReportError& error) {
    prompts_.showError(this, error.message());
  }
}

// All object edits pass through here. Nothing is written while refresh fills the controls, and the
// edit goes to whatever is selected when the signal arrives.
void PropertyPanel::editSelected(const QString& undoText, const QString& mergeKey,
                                 const std::function<void(ReportObject&)>& edit) {
  if (refreshing_) return;
  document_.editObject(document_.selection(), undoText, edit, mergeKey);
}

// The edit is applied only when the selected object is a Memo or SysMemo, and other kinds are left
// unchanged.
void PropertyPanel::editMemo(const QString& undoText, const QString& mergeKey,
                             const std::function<void(MemoObject&)>& edit) {
  editSelected(undoText, mergeKey, [edit](ReportObject& o) {
    if (isMemo(o)) edit(static_cast<MemoObject&>(o));
  });
}

// Rebuilds the list as an empty first entry, for no data set, followed by the given names. It then
// restores the text shown before, which stays even if that name is no longer listed because the
// box is editable. The blocker keeps the rebuild from editing the selected band.
void PropertyPanel::setDataSetNames(const QStringList& names) {
  const QSignalBlocker blocker(bandDataSet_);
  const QString current = bandDataSet_->currentText();
  bandDataSet_->clear();
  bandDataSet_->addItem(QString());
  bandDataSet_->addItems(names);
  bandDataSet_->setCurrentText(current);
}

// Inserts at the text box's cursor. The insertion emits textChanged and so goes through the usual
// memo edit. Returns false and changes nothing when the selection is not a memo.
bool PropertyPanel::insertIntoText(const QString& text) {
  const ReportObject* object = document_.object(document_.selection());
  if (!object || !isMemo(*object)) return false;
  text_->insertPlainText(text);
  return true;
}

void PropertyPanel::refresh() {
  // Signals of the controls are ignored while they are filled from the document.
  refreshing_ = true;
  const ElementRef selected = document_.selection();
  const Band* band = document_.band(selected);
  const ReportObject* object = document_.object(selected);
  pageGroup_->setVisible(selected.isPage());
  geometryGroup_->setVisible(!selected.isPage());
  bandGroup_->setVisible(selected.isBand());
  // The text, font and format groups appear together, only for a Memo or SysMemo.
  const bool memo = object && isMemo(*object);
  textGroup_->setVisible(memo);
  fontGroup_->setVisible(memo);
  formatGroup_->setVisible(memo);
  // The frame and fill groups use the same lookups as the edits, so a group shows exactly when its
  // edits can take effect.
  frameGroup_->setVisible(object && frameOf(*object));
  fillGroup_->setVisible(object && fillOf(*object));
  pictureGroup_->setVisible(object && object->kind() == ObjectKind::Picture);
  // Only the visible groups are filled. Band settings also need the band to be found, and object
  // settings need an object.
  if (selected.isPage()) refreshPage();
  if (!selected.isPage()) refreshGeometry();
  if (selected.isBand() && band) refreshBand(*band);
  if (object) refreshObject(*object);
  refreshing_ = false;
}

void PropertyPanel::refreshPage() {
  const ReportPage& page = document_.page();
  const int sizeIndex = paperSize_->findData(page.paperSize);
  // A paper code the table does not list selects the last item, the custom entry, while the width
  // and height boxes still show the page's own values.
  setIndex(paperSize_, sizeIndex >= 0 ? sizeIndex : paperSize_->count() - 1);
  setIndex(orientation_, page.landscape ? 1 : 0);
  setValue(paperWidth_, page.paperWidth);
  setValue(paperHeight_, page.paperHeight);
  const double margins[] = {page.leftMargin, page.topMargin, page.rightMargin, page.bottomMargin};
  for (int i = 0; i < 4; ++i) setValue(margins_[i], margins[i]);
  {
    const QSignalBlocker blocker(pageFontName_);
    pageFontName_->setCurrentFont(QFont(page.font.name));
  }
  const QSignalBlocker blocker(pageFontHeight_);
  // The stored height is negated, so the box shows its magnitude.
  pageFontHeight_->setValue(std::abs(page.font.height));
}

void PropertyPanel::refreshGeometry() {
  const ElementRef selected = document_.selection();
  const Band* band = document_.band(selected);
  const ReportObject* object = document_.object(selected);
  const QRectF rect = document_.rectOf(selected);
  const QRectF printable = document_.printableRect();
  if (object) {
    setText(name_, object->name);
    const double values[] = {object->left, object->top, object->width, object->height};
    for (int i = 0; i < 4; ++i) setValue(geometry_[i], pixelsToMillimetres(values[i]));
    setChecked(visible_, object->visible);
    setChecked(printable_, object->printable);
  } else if (band) {
    setText(name_, band->name);
    // A band's left edge is shown relative to the printable area, so a band flush with the left
    // margin shows 0 mm. Its width is that of its drawn rectangle.
    setValue(geometry_[0], pixelsToMillimetres(rect.left() - printable.left()));
    setValue(geometry_[1], pixelsToMillimetres(band->top));
    setValue(geometry_[2], pixelsToMillimetres(rect.width()));
    setValue(geometry_[3], pixelsToMillimetres(band->height));
    setChecked(visible_, band->visible);
  }
  // A band spans the page's width and always prints when visible.
  geometry_[0]->setEnabled(object);
  geometry_[2]->setEnabled(object);
  // The printable box is hidden rather than disabled when a band is selected.
  printable_->setVisible(object);
}

void PropertyPanel::refreshBand(const Band& band) {
  {
    const QSignalBlocker blocker(bandDataSet_);
    bandDataSet_->setCurrentText(band.dataSetName);
  }
  // The data set can be changed only for data bands and the condition only for group headers.
  // Their values are still shown for other bands.
  bandDataSet_->setEnabled(band.isDataBand());
  setText(bandCondition_, band.condition);
  bandCondition_->setEnabled(band.kind == BandKind::GroupHeader);
  setChecked(bandStartNewPage_, band.startNewPage);
  setChecked(bandKeepTogether_, band.keepTogether);
}

void PropertyPanel::refreshObject(const ReportObject& object) {
  if (isMemo(object)) {
    const auto& memo = static_cast<const MemoObject&>(object);
    // The text is replaced only when it differs. Typing in the box edits the document and triggers
    // refresh, so this keeps the cursor where the user is typing. After a real replacement the
    // cursor goes to the end.
    if (text_->toPlainText() != memo.text) {
      const QSignalBlocker blocker(text_);
      text_->setPlainText(memo.text);
      text_->moveCursor(QTextCursor::End);
    }
    setChecked(wordWrap_, memo.wordWrap);
    setChecked(shrinkToFit_, memo.shrinkToFit);
    setIndex(hAlign_, static_cast<int>(memo.hAlign));
    setIndex(vAlign_, static_cast<int>(memo.vAlign));
    // With the page font on, the font controls show the page's font instead of the object's own.
    const FontSpec& font = memo.parentFont ? document_.page().font : memo.font;
    setChecked(parentFont_, memo.parentFont);
    {
      const QSignalBlocker blocker(fontName_);
      fontName_->setCurrentFont(QFont(font.name));
    }
    {
      const QSignalBlocker blocker(fontHeight_);
      fontHeight_->setValue(std::abs(font.height));
    }
    setChecked(bold_, font.style & FontSpec::Bold);
    setChecked(italic_, font.style & FontSpec::Italic);
    setChecked(underline_, font.style & FontSpec::Underline);
    fontColor_->setColor(editingColor(font.color));
    setIndex(formatKind_, static_cast<int>(memo.displayFormat.kind));
    setText(formatString_, memo.displayFormat.formatStr);
    setText(decimalSeparator_, memo.displayFormat.decimalSeparator);
  }
  if (const FrameSpec* frame = frameOf(object)) {
    const int sides[] = {FrameSpec::Left, FrameSpec::Top, FrameSpec::Right, FrameSpec::Bottom};
    for (int i = 0; i < 4; ++i) {
      setChecked(frameSides_[i], frame->sides & sides[i]);
      // A line is drawn whole; it has no sides to switch.
      frameSides_[i]->setVisible(object.kind() != ObjectKind::Line);
    }
    setValue(frameWidth_, frame->width);
    frameColor_->setColor(editingColor(frame->color));
    setIndex(frameStyle_, static_cast<int>(frame->style));
  }
  // The fill colour is shown only for kinds that have one, matching the fill group's visibility.
  if (const TemplateColor* fill = fillOf(object)) fillColor_->setColor(editingColor(*fill));
  // Picture options are filled only for a picture, since the picture group is hidden for every
  // other kind.
  if (object.kind() == ObjectKind::Picture) {
    const auto& picture = static_cast<const PictureObject&>(object);
    setChecked(stretched_, picture.stretched);
    setChecked(keepAspect_, picture.keepAspectRatio);
    setChecked(center_, picture.center);
  }
}

}  // namespace qor::designer
