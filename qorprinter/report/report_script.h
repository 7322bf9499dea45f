#pragma once
// A template's script at work in a preparation: its handlers run when their objects, bands and
// pages are about to print, and reach the report's objects, data and variables. A handler that
// fails is named with its line in the report's messages; the report goes on printing.

#include "report_texts.h"
#include "script/script.h"
#include "script_cross_tabs.h"
#include "script_kept_objects.h"
#include "template_model.h"

#include <QHash>

#include <functional>
#include <optional>

namespace qor::report {

// Whether the template has script code to run; the designer's empty "begin end." (or "{ }") is
// none.
bool templateHasScript(const ReportTemplate& report);

class ReportScript : public script::ScriptHost {
 public:
  // What the script can ask of the engine.
  struct Engine {
    std::function<void()> newPage;
    std::function<void(const Band&)> showBand;
    std::function<double()> freeSpace;  // pixels left on the page
    // Engine.CurY: where the next band prints, in pixels from the top of the page's printable
    // area; setting it moves the next band.
    std::function<double()> curY;
    std::function<void(double)> setCurY;
    // RecordCount, RecNo and Eof of a data set by its name: {"frxDBDataset1", "RECORDCOUNT"}.
    std::function<Value(const QString& dataSet, const QString& property)> dataSetProperty;
  };

  // `report` is the preparation's own copy, which the handlers change (texts, visibility,
  // sizes, fonts) for the rows that follow. Nothing runs when the template has no script or
  // it does not compile (then `messages` says why).
  ReportScript(ReportTemplate& report, ExpressionContext& data, ReportTexts& texts,
               PreparationMessages& messages, Engine engine);

  bool active() const { return program_.has_value(); }
  // The main block and the report's OnStartReport.
  void start();
  // Runs the handler `event` ("OnBeforePrint", "OnAfterData", "OnAfterPrint") of an object,
  // band or page, if it has one.
  void fire(const QString& objectName, const QList<Attribute>& attributes, const QString& event);

  // A report variable set by the script (Set), for the texts' expressions.
  std::optional<Value> reportVariable(const QString& name) const;
  // What the script has added to a cross-tab it fills; null for a name that is none.
  const std::vector<CrossTabRecord>* crossTabRecords(const QString& name) const {
    return crossTabs_.records(name);
  }

  // Script host.
  Value fieldValue(const QString& dataSet, const QString& field) override;
  Value variable(const QString& name) override;
  Value aggregateValue(const AggregateCall& call) override;
  std::optional<Value> property(const QStringList& path) override;
  bool setProperty(const QStringList& path, const Value& value) override;
  std::optional<Value> callMethod(const QStringList& path,
                                  const std::vector<Value>& arguments) override;

 private:
  struct Target {
    ReportObject* object = nullptr;
    Band* band = nullptr;
    ReportPage* page = nullptr;
  };
  Target find(const QString& name);
  void run(const QString& handler, const QString& sender);

  ReportTemplate& report_;
  ExpressionContext& data_;
  ReportTexts& texts_;
  PreparationMessages& messages_;
  Engine engine_;
  std::optional<script::Program> program_;
  QHash<QString, Value> variables_;   // by upper-case name
  QHash<QString, Target> targets_;    // by upper-case name
  int nesting_ = 0;                   // handlers running inside one another
  bool stopped_ = false;              // a handler ran out of time: no more handlers run
  QHash<QString, QString> controls_;  // the dialogs' controls and their texts, by upper-case name
  ScriptCrossTabs crossTabs_;
  ScriptKeptObjects keptObjects_;
};

}  // namespace qor::report
