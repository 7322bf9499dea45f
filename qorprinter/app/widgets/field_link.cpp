/*
 * Keeps a line edit showing one field of the data set's current row, and writes what the user
 * types into that field through setValue. The data set's signals refresh the box. The writing_
 * flag is set while typing is written, so the box is not refreshed from its own change.
 */
#include "app/widgets/field_link.h"

#include "db/query.h"

namespace qor::app {

FieldLink::FieldLink(QLineEdit* edit, db::Query* query, const QString& field)
    : QObject(edit), edit_(edit), query_(query), field_(field) {
  for (auto signal : {&db::Query::opened, &db::Query::closed, &db::Query::scrolled,
                      &db::Query::cancelled, &db::Query::posted})
    connect(query_, signal, this, &FieldLink::showCurrent);
  connect(query_, &db::Query::valueChanged, this, [this](const QString& changed) {
    // The field names are compared case-insensitively; changes to other fields are ignored.
    if (!writing_ && changed.compare(field_, Qt::CaseInsensitive) == 0) showCurrent();
  });
  connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
    // With no row, or no such field, typed text stays only in the box.
    if (!query_->isOpen() || query_->recNo() < 0 || !query_->hasField(field_)) return;
    writing_ = true;
    query_->setValue(field_, text);
    writing_ = false;
  });
  showCurrent();
}

void FieldLink::showCurrent() {
  const bool hasRow = query_->isOpen() && query_->recNo() >= 0 && query_->hasField(field_);
  const QString text = hasRow ? query_->value(field_).toString() : QString();
  // Compares before setting, so an unchanged value does not reset the box.
  if (edit_->text() != text) edit_->setText(text);
}

}  // namespace qor::app
