/*
 * Connects a template's compiled script to a running preparation. The constructor compiles the
 * script as PascalScript or C++Script, chosen by the ScriptLanguage attribute. It also indexes
 * pages, bands and objects by upper-case name and collects the texts of dialog controls. start
 * runs the main block and then OnStartReport; fire and run invoke named handlers, with a nesting
 * limit and a permanent stop once a handler runs out of time. The host callbacks resolve dotted
 * paths against dialog controls, Engine, bands, pages and objects, then fall back to cross-tabs
 * and kept objects; their changes go into the preparation's copy of the template.
 */
#include "report_script.h"

#include "embedded_content.h"
#include "fr3_values.h"
#include "report_error.h"

namespace qor::report {

namespace {

// Handlers that start pages may set off handlers of the page header, which may start pages...
constexpr int kMaxHandlerNesting = 4;

// The sets and enumerations scripts write by name.
std::optional<Value> constant(const QString& name) {
  // Names map to the FontSpec and FrameSpec bit values, so a script set such as [fsBold, fsItalic]
  // becomes a sum of flags.
  static const QHash<QString, qint64> flags = {{"FSBOLD", FontSpec::Bold},
                                               {"FSITALIC", FontSpec::Italic},
                                               {"FSUNDERLINE", FontSpec::Underline},
                                               {"FSSTRIKEOUT", FontSpec::StrikeOut},
                                               {"FTLEFT", FrameSpec::Left},
                                               {"FTRIGHT", FrameSpec::Right},
                                               {"FTTOP", FrameSpec::Top},
                                               {"FTBOTTOM", FrameSpec::Bottom}};
  const QString upper = name.toUpper();
  if (const auto it = flags.find(upper); it != flags.end()) return it.value();
  // Color names need the "cl" prefix. The name is passed to fr3::parseColor as written, not
  // upper-cased.
  if (upper.startsWith(u"CL"))
    if (const auto color = fr3::parseColor(name)) return qint64(*color);
  // Alignment names evaluate to their own text, which setProperty parses again for HAlign or
  // VAlign.
  if (fr3::parseHAlign(name) || fr3::parseVAlign(name)) return name;
  return std::nullopt;
}

// Every call clears a memo's parentFont flag, including reads of Font.* through property, not only
// writes.
FontSpec* fontOf(ReportObject& object) {
  if (auto* memo = dynamic_cast<MemoObject*>(&object)) {
    memo->parentFont = false;
    return &memo->font;
  }
  if (auto* barcode = dynamic_cast<BarcodeObject*>(&object)) return &barcode->font;
  return nullptr;
}

// Only these five object kinds have a frame. For any other kind, null makes Frame.* paths fall
// through to noProperty.
FrameSpec* frameOf(ReportObject& object) {
  if (auto* memo = dynamic_cast<MemoObject*>(&object)) return &memo->frame;
  if (auto* line = dynamic_cast<LineObject*>(&object)) return &line->frame;
  if (auto* shape = dynamic_cast<ShapeObject*>(&object)) return &shape->frame;
  if (auto* picture = dynamic_cast<PictureObject*>(&object)) return &picture->frame;
  if (auto* barcode = dynamic_cast<BarcodeObject*>(&object)) return &barcode->frame;
  return nullptr;
}

TemplateColor* fillOf(ReportObject& object) {
  if (auto* memo = dynamic_cast<MemoObject*>(&object)) return &memo->fillColor;
  if (auto* shape = dynamic_cast<ShapeObject*>(&object)) return &shape->fillColor;
  if (auto* barcode = dynamic_cast<BarcodeObject*>(&object)) return &barcode->fillColor;
  return nullptr;
}

// Joins the path from index `from` with dots and upper-cases it. For example,
// {"Memo1","Font","Size"} from 1 gives "FONT.SIZE".
QString joined(const QStringList& path, qsizetype from) {
  return path.mid(from).join(u'.').toUpper();
}

// The path must not be empty. The message names the object, then the rest of the path as written.
[[noreturn]] void noProperty(const QStringList& path) {
  throw ReportError(
      QStringLiteral("у объекта «%1» нет свойства «%2»").arg(path.front(), path.mid(1).join(u'.')));
}

}  // namespace

bool templateHasScript(const ReportTemplate& report) {
  // simplified() folds line breaks into single spaces before the spaces are removed. So "Begin\n
  // End." becomes "beginend." and "{ }" becomes "{}".
  QString code = report.scriptText.simplified().toLower();
  code.remove(u' ');
  // The designer's empty script in either language.
  return !code.isEmpty() && code != u"beginend." && code != u"{}";
}

ReportScript::ReportScript(ReportTemplate& report, ExpressionContext& data, ReportTexts& texts,
                           PreparationMessages& messages, Engine engine)
    : report_(report),
      data_(data),
      texts_(texts),
      messages_(messages),
      engine_(std::move(engine)),
      crossTabs_(report),
      keptObjects_(report) {
  // program_ stays empty, so active() is false and start, fire and the rest return early.
  if (!templateHasScript(report)) return;
  script::Language language = script::Language::Pascal;
  // A later ScriptLanguage attribute overrides an earlier one. Any value other than the two known
  // languages ends setup with a message and no program.
  for (const Attribute& a : report.extraAttributes) {
    if (a.name != u"ScriptLanguage") continue;
    if (a.value.compare(u"C++Script", Qt::CaseInsensitive) == 0) {
      language = script::Language::Cpp;
    } else if (a.value.compare(u"PascalScript", Qt::CaseInsensitive) != 0) {
      messages_.add(
          QStringLiteral("Сценарий шаблона на языке %1 не выполняется: понятны только языки "
                         "PascalScript и C++Script")
              .arg(a.value));
      return;
    }
  }
  try {
    // A compile error leaves program_ empty; the message carries the compiler's text.
    program_ = script::Program::compile(report.scriptText, {}, language);
  } catch (const script::ScriptError& e) {
    messages_.add(QStringLiteral("Сценарий шаблона не выполняется: ошибка, %1").arg(e.message()));
    return;
  }
  // Later inserts replace earlier ones, so a band or object that shares a page's upper-case name
  // hides it. Each Target has exactly one pointer set.
  for (ReportPage& page : report.pages) {
    targets_.insert(page.name.toUpper(), {nullptr, nullptr, &page});
    for (Band& band : page.bands) {
      targets_.insert(band.name.toUpper(), {nullptr, &band, nullptr});
      for (auto& object : band.objects) targets_.insert(object->name.toUpper(), {object.get()});
    }
    for (auto& object : page.objects) targets_.insert(object->name.toUpper(), {object.get()});
  }
  // The controls of the template's dialogs (kept, not shown while printing) hold the values
  // their designer left in them; scripts read them like the user's answers.
  for (const RawElement& element : report.extraElements) {
    // Only children of TfrxDialogPage elements are read as controls. A control without a Name is
    // skipped.
    if (element.name != u"TfrxDialogPage") continue;
    for (const RawElement& control : element.children) {
      QString name, text;
      for (const Attribute& a : control.attributes) {
        if (a.name == u"Name") name = a.value;
        // Whichever of Text or Caption comes last among the attributes gives the control's text.
        if (a.name == u"Text" || a.name == u"Caption") text = a.value;
      }
      if (!name.isEmpty()) controls_.insert(name.toUpper(), text);
    }
  }
}

void ReportScript::start() {
  if (!program_) return;
  try {
    // A main-block error is reported, but OnStartReport still runs afterwards.
    program_->start(*this);
  } catch (const script::ScriptError& e) {
    messages_.add(QStringLiteral("Сценарий шаблона, основной блок, %1").arg(e.message()));
  }
  // The report's own handler has an empty sender name.
  fire(QString(), report_.extraAttributes, QStringLiteral("OnStartReport"));
}

void ReportScript::fire(const QString& objectName, const QList<Attribute>& attributes,
                        const QString& event) {
  if (!program_ || stopped_) return;
  // Handler names are trimmed; a blank value is no handler.
  for (const Attribute& a : attributes)
    if (a.name == event && !a.value.trimmed().isEmpty()) run(a.value.trimmed(), objectName);
}

void ReportScript::run(const QString& handler, const QString& sender) {
  // A handler deeper than kMaxHandlerNesting is skipped silently, without a message.
  if (nesting_ >= kMaxHandlerNesting) return;
  // A handler naming a procedure the script lacks has nothing to run.
  if (!program_->hasRoutine(handler)) return;
  ++nesting_;
  // Leave restores nesting_ however call exits, including exceptions other than ScriptError that
  // propagate out.
  struct Leave {
    int& nesting;
    ~Leave() { --nesting; }
  } leave{nesting_};
  try {
    program_->call(handler, sender, *this);
  } catch (const script::ScriptError& e) {
    messages_.add(QStringLiteral("Сценарий шаблона, %1, %2").arg(handler, e.message()));
    // A handler that runs away would do so for every row: the rest of the report prints
    // without the script.
    if (program_->ranOutOfTime()) {
      stopped_ = true;
      messages_.add(
          QStringLiteral("Сценарий шаблона остановлен: дальше отчёт печатается без него"));
    }
  }
}

std::optional<Value> ReportScript::reportVariable(const QString& name) const {
  const auto it = variables_.find(name.toUpper());
  if (it == variables_.end()) return std::nullopt;
  return it.value();
}

Value ReportScript::fieldValue(const QString& dataSet, const QString& field) {
  return data_.fieldValue(dataSet, field);
}

// Lookup order is: variables set with Set, then script constants, then the data context's
// variables.
Value ReportScript::variable(const QString& name) {
  if (const auto v = reportVariable(name)) return *v;
  if (const auto c = constant(name)) return *c;
  return data_.variable(name);
}

Value ReportScript::aggregateValue(const AggregateCall& call) {
  return data_.aggregateValue(call);
}

ReportScript::Target ReportScript::find(const QString& name) {
  return targets_.value(name.toUpper());
}

// Lookup order is: dialog controls, bare names, Engine, bands, pages, unnamed targets, then
// objects. A known name with an unknown property throws through noProperty instead of returning
// nullopt.
std::optional<Value> ReportScript::property(const QStringList& path) {
  if (const auto control = controls_.find(path.front().toUpper()); control != controls_.end()) {
    // A bare control name evaluates to the name itself. Any sub-path other than Text or Caption
    // gives an empty Value, not an error.
    if (path.size() == 1) return path.front();
    return joined(path, 1) == u"TEXT" || joined(path, 1) == u"CAPTION" ? Value(control.value())
                                                                       : Value();
  }
  const Target target = find(path.front());
  if (path.size() == 1) {
    // A bare name of anything known evaluates to its own text, so it can be passed on, for example
    // to Engine.ShowBand.
    if (target.object || target.band || target.page || crossTabs_.contains(path.front()) ||
        keptObjects_.contains(path.front()))
      return path.front();
    if (const auto c = constant(path.front())) return c;
    return std::nullopt;
  }
  const QString name = joined(path, 1);
  if (path.front().compare(u"Engine", Qt::CaseInsensitive) == 0) {
    if (name == u"FREESPACE" && engine_.freeSpace) return engine_.freeSpace();
    // Page numbers come from the data context's Page# and TotalPages# variables, not from the
    // engine callbacks.
    if (name == u"PAGENO") return data_.variable(QStringLiteral("Page#"));
    if (name == u"TOTALPAGES") return data_.variable(QStringLiteral("TotalPages#"));
    if (name == u"CURY" && engine_.curY) return engine_.curY();
    return std::nullopt;
  }
  if (target.band) {
    const Band& band = *target.band;
    if (name == u"VISIBLE") return band.visible;
    if (name == u"HEIGHT") return band.height;
    if (name == u"TOP") return band.top;
    if (name == u"WIDTH") return band.width;
    if (name == u"LEFT") return band.left;
    if (name == u"NAME") return band.name;
    // MasterData1.DataSet.RecordCount: the band's data set.
    if (name.startsWith(u"DATASET.") && engine_.dataSetProperty)
      return engine_.dataSetProperty(band.dataSetName, name.mid(8));
    noProperty(path);
  }
  if (target.page) {
    if (name == u"NAME") return target.page->name;
    noProperty(path);
  }
  if (!target.object) {
    if (const auto kept = keptObjects_.property(path)) return kept;
    if (path.size() == 2 && engine_.dataSetProperty) {
      // frxDBDataset1.RecordCount: a data set by its name, when no object has that name.
      try {
        return engine_.dataSetProperty(path.front(), name);
      } catch (const ReportError&) {
      }
    }
    return std::nullopt;
  }
  ReportObject& object = *target.object;
  if (name == u"VISIBLE") return object.visible;
  if (name == u"LEFT") return object.left;
  if (name == u"TOP") return object.top;
  if (name == u"WIDTH") return object.width;
  if (name == u"HEIGHT") return object.height;
  if (name == u"NAME") return object.name;
  if (auto* memo = dynamic_cast<MemoObject*>(&object)) {
    if (name == u"TEXT" || name == u"MEMO" || name == u"MEMO.TEXT" || name == u"LINES.TEXT")
      return memo->text;
    // Value evaluates the memo's current text at the moment it is read.
    if (name == u"VALUE") return texts_.evaluate(*memo, *this);
  }
  if (FontSpec* font = fontOf(object); font && name.startsWith(u"FONT.")) {
    if (name == u"FONT.COLOR") return qint64(font->color);
    if (name == u"FONT.SIZE") return font->pointSize();
    if (name == u"FONT.NAME") return font->name;
    if (name == u"FONT.STYLE") return qint64(font->style);
  }
  if (FrameSpec* frame = frameOf(object); frame && name.startsWith(u"FRAME.")) {
    if (name == u"FRAME.TYP") return qint64(frame->sides);
    if (name == u"FRAME.COLOR") return qint64(frame->color);
    if (name == u"FRAME.WIDTH") return frame->width;
  }
  if (TemplateColor* fill = fillOf(object); fill && (name == u"COLOR" || name == u"FILL.BACKCOLOR"))
    return qint64(*fill);
  noProperty(path);
}

// Returns false only for a bare name, or when kept objects reject the path. Known targets either
// change, return true, or throw.
bool ReportScript::setProperty(const QStringList& path, const Value& given) {
  // A set of flags, Font.Style := [fsBold, fsItalic] or Frame.Typ := [], is their sum.
  Value value = given;
  // A set is OR-ed into one integer: [fsBold, fsItalic] gives Bold|Italic, and [] gives 0.
  if (given.isArray()) {
    qint64 flags = 0;
    for (const Value& flag : given.asArray()) flags |= flag.toInteger();
    value = flags;
  }
  // Any path under a control is accepted; only Text and Caption change the stored text.
  if (const auto control = controls_.find(path.front().toUpper()); control != controls_.end()) {
    if (joined(path, 1) == u"TEXT" || joined(path, 1) == u"CAPTION")
      control.value() = value.toText();
    return true;
  }
  // Only the exact two-part path Engine.CurY is settable, and only when the engine supplies
  // setCurY.
  if (path.size() == 2 && path.front().compare(u"Engine", Qt::CaseInsensitive) == 0 &&
      path[1].compare(u"CurY", Qt::CaseInsensitive) == 0 && engine_.setCurY) {
    engine_.setCurY(value.toDouble());
    return true;
  }
  const Target target = find(path.front());
  if (path.size() < 2) return false;
  // Names with no page, band or object go to the kept objects.
  if (!(target.object || target.band || target.page)) return keptObjects_.setProperty(path, value);
  const QString name = joined(path, 1);
  if (target.band) {
    Band& band = *target.band;
    // Height is clamped to 0..100000, so a negative value becomes 0.
    if (name == u"VISIBLE")
      band.visible = value.toBool();
    else if (name == u"HEIGHT")
      band.height = std::clamp(value.toDouble(), 0.0, 100000.0);
    else if (name == u"STARTNEWPAGE")
      band.startNewPage = value.toBool();
    else if (name == u"KEEPTOGETHER")
      band.keepTogether = value.toBool();
    else
      noProperty(path);
    return true;
  }
  // Pages have no settable properties.
  if (target.page) noProperty(path);
  ReportObject& object = *target.object;
  // Positions and sizes are clamped to ±100000 before they are stored.
  const auto length = [&] { return std::clamp(value.toDouble(), -100000.0, 100000.0); };
  if (name == u"VISIBLE") {
    object.visible = value.toBool();
    return true;
  }
  if (name == u"LEFT" || name == u"TOP" || name == u"WIDTH" || name == u"HEIGHT") {
    double& field = name == u"LEFT"    ? object.left
                    : name == u"TOP"   ? object.top
                    : name == u"WIDTH" ? object.width
                                       : object.height;
    field = length();
    return true;
  }
  if (auto* memo = dynamic_cast<MemoObject*>(&object)) {
    if (name == u"TEXT" || name == u"MEMO" || name == u"MEMO.TEXT" || name == u"LINES.TEXT") {
      memo->text = value.toText();
      // Clearing dataField makes the new text what prints; recompile refreshes the memo's compiled
      // expressions.
      memo->dataField.clear();
      texts_.recompile(*memo);
      return true;
    }
    if (name == u"HALIGN" || name == u"VALIGN") {
      const QString text = value.toText();
      if (name == u"HALIGN") {
        // An alignment that does not parse is ignored, yet the assignment still counts as handled.
        if (const auto a = fr3::parseHAlign(text)) memo->hAlign = *a;
      } else if (const auto a = fr3::parseVAlign(text)) {
        memo->vAlign = *a;
      }
      return true;
    }
    if (name == u"DISPLAYFORMAT.FORMATSTR") {
      memo->displayFormat.formatStr = value.toText();
      return true;
    }
  }
  if (FontSpec* font = fontOf(object); font && name.startsWith(u"FONT.")) {
    // Size is stored as a negative pixel height at 96 per inch: 12 points becomes -16. It is
    // clamped to 1..500 points first.
    if (name == u"FONT.COLOR")
      font->color = value.toInteger();
    else if (name == u"FONT.SIZE")
      font->height = -std::clamp(value.toDouble(), 1.0, 500.0) * 96.0 / 72.0;
    else if (name == u"FONT.NAME")
      font->name = value.toText();
    else if (name == u"FONT.STYLE")
      font->style = static_cast<int>(value.toInteger() & 15);
    else
      noProperty(path);
    return true;
  }
  if (FrameSpec* frame = frameOf(object); frame && name.startsWith(u"FRAME.")) {
    // Masking with 15 keeps the four side bits, so other bits are dropped.
    if (name == u"FRAME.TYP")
      frame->sides = static_cast<int>(value.toInteger() & 15);
    else if (name == u"FRAME.COLOR")
      frame->color = value.toInteger();
    else if (name == u"FRAME.WIDTH")
      frame->width = std::clamp(value.toDouble(), 0.0, 100.0);
    else
      noProperty(path);
    return true;
  }
  if (TemplateColor* fill = fillOf(object);
      fill && (name == u"COLOR" || name == u"FILL.BACKCOLOR")) {
    *fill = value.toInteger();
    return true;
  }
  noProperty(path);
}

// Returns nullopt for a method nobody handles. A missing argument throws a ReportError naming the
// call.
std::optional<Value> ReportScript::callMethod(const QStringList& path,
                                              const std::vector<Value>& arguments) {
  // The whole path is joined and upper-cased, so "engine.newpage" matches "ENGINE.NEWPAGE".
  const QString name = path.join(u'.').toUpper();
  const auto argument = [&](std::size_t i) {
    if (i >= arguments.size())
      throw ReportError(QStringLiteral("«%1»: не хватает параметров").arg(path.join(u'.')));
    return arguments[i];
  };
  // Argument 1 is evaluated before argument 0 is read; both must be present.
  if (name == u"SET") {
    // A text given to Set is an expression, as in Set('Title', '''Итоги''') or
    // Set('Sum', '<Data."A"> + 1'); a text that is none is kept as it is.
    Value value = argument(1);
    if (value.isString()) {
      try {
        // A text that fails to parse or evaluate is stored unchanged, as written.
        value = Expression::parse(value.asString()).evaluate(*this);
      } catch (const ReportError&) {
      }
    }
    // Names are stored upper-case, matching the lookup in reportVariable.
    variables_.insert(argument(0).toText().toUpper(), value);
    return Value();
  }
  if (name == u"GET") return variable(argument(0).toText());
  if (name == u"SHOWMESSAGE") return Value();  // nobody to show it to while printing
  // A new column is handled exactly like a new page.
  if (name == u"ENGINE.NEWPAGE" || name == u"ENGINE.NEWCOLUMN") {
    if (engine_.newPage) engine_.newPage();
    return Value();
  }
  if (name == u"ENGINE.SHOWBAND") {
    const Target band = find(argument(0).toText());
    if (!band.band) throw ReportError(QStringLiteral("нет бэнда «%1»").arg(argument(0).toText()));
    // Bands kept hidden in the template for the script to show when it wants them.
    const bool visible = std::exchange(band.band->visible, true);
    if (engine_.showBand) engine_.showBand(*band.band);
    band.band->visible = visible;
    return Value();
  }
  // Cross-tab methods are tried before picture and memo methods.
  if (const auto result = crossTabs_.call(path, arguments)) return result;
  if (path.size() >= 2) {
    const Target target = find(path.front());
    auto* picture = target.object ? dynamic_cast<PictureObject*>(target.object) : nullptr;
    if (picture &&
        (joined(path, 1) == u"PICTURE.LOADFROMFILE" || joined(path, 1) == u"LOADFROMFILE")) {
      // The loaded picture replaces any data-field binding the picture had.
      picture->propData = pictureDataFromFile(argument(0).toText());
      picture->dataField.clear();
      return Value();
    }
    auto* memo = target.object ? dynamic_cast<MemoObject*>(target.object) : nullptr;
    const QString method = joined(path, 1);
    if (memo && (method == u"MEMO.CLEAR" || method == u"LINES.CLEAR")) {
      memo->text.clear();
      memo->dataField.clear();
      texts_.recompile(*memo);
      return Value();
    }
    if (memo && (method == u"MEMO.ADD" || method == u"LINES.ADD")) {
      // Lines are separated by CRLF only after the first. With Add('a') then Add('b'), an empty
      // memo ends as "a\r\nb".
      memo->text +=
          (memo->text.isEmpty() ? QString() : QStringLiteral("\r\n")) + argument(0).toText();
      memo->dataField.clear();
      texts_.recompile(*memo);
      return Value();
    }
  }
  // Unhandled calls return nullopt so the caller can report them.
  return std::nullopt;
}

}  // namespace qor::report
