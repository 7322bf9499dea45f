/*
 * Lays out six tool buttons in one row, each bound to one data set operation. A click runs its
 * operation through runGuarded with the navigator's window as owner, then refreshes which buttons
 * are enabled. The data set's open, close, scroll, edit, post and cancel signals refresh them too,
 * so moves made elsewhere are reflected. updateButtons reads the data set, so it runs only after
 * query_ is set, at the end of the constructor.
 */
#include "app/widgets/data_navigator.h"

#include <QHBoxLayout>

#include "app/dialogs/user_dialogs.h"
#include "db/query.h"

namespace qor::app {

DataNavigator::DataNavigator(db::Query* query, UserDialogs& dialogs, QWidget* parent)
    : QWidget(parent),
      First(makeButton("First", QStringLiteral("|◀"), QStringLiteral("Первая запись"))),
      Prior(makeButton("Prior", QStringLiteral("◀"), QStringLiteral("Предыдущая запись"))),
      Next(makeButton("Next", QStringLiteral("▶"), QStringLiteral("Следующая запись"))),
      Last(makeButton("Last", QStringLiteral("▶|"), QStringLiteral("Последняя запись"))),
      Post(makeButton("Post", QStringLiteral("✔"), QStringLiteral("Сохранить изменения"))),
      Cancel(makeButton("Cancel", QStringLiteral("✘"), QStringLiteral("Отменить изменения"))),
      query_(query),
      dialogs_(dialogs) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Pairs each button with its operation; the buttons are laid out in this order.
  const std::pair<QToolButton*, std::function<void()>> actions[] = {
      {First, [this] { query_->first(); }}, {Prior, [this] { query_->prior(); }},
      {Next, [this] { query_->next(); }},   {Last, [this] { query_->last(); }},
      {Post, [this] { query_->post(); }},   {Cancel, [this] { query_->cancel(); }},
  };
  for (const auto& [button, action] : actions) {
    layout->addWidget(button);
    // The action is captured by copy, because the array it comes from goes out of scope when the
    // constructor ends.
    connect(button, &QToolButton::clicked, this, [this, action] {
      runGuarded(dialogs_, window(), action);
      updateButtons();
    });
  }
  for (auto signal : {&db::Query::opened, &db::Query::closed, &db::Query::scrolled,
                      &db::Query::editStarted, &db::Query::posted, &db::Query::cancelled})
    connect(query_, signal, this, &DataNavigator::updateButtons);
  updateButtons();
}

QToolButton* DataNavigator::makeButton(const char* name, const QString& glyph,
                                       const QString& hint) {
  auto* button = new QToolButton(this);
  button->setObjectName(QLatin1String(name));
  button->setText(glyph);
  button->setToolTip(hint);
  button->setAutoRaise(false);
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  return button;
}

void DataNavigator::updateButtons() {
  const int row = query_->recNo();
  // A closed data set or one with no current row (recNo below zero) disables all four moves.
  const bool hasRows = query_->isOpen() && row >= 0;
  const bool editing = query_->state() == db::Query::State::Edit;
  First->setEnabled(hasRows && row > 0);
  Prior->setEnabled(hasRows && row > 0);
  // Example: with 5 records, row 4 fails 4 < 4, so Next and Last are disabled; row 0 disables
  // First and Prior. A single record disables all four.
  Next->setEnabled(hasRows && row < query_->recordCount() - 1);
  Last->setEnabled(hasRows && row < query_->recordCount() - 1);
  // Post and Cancel depend only on the Edit state, not on whether there are rows.
  Post->setEnabled(editing);
  Cancel->setEnabled(editing);
}

}  // namespace qor::app
