#pragma once
// Drives modal windows the program opens by itself (the print preview, the report designer):
// while an OpenWatch lives, every window of type T that is shown is handed to `onOpen` once the
// window's own event loop runs, so that `onOpen` can press its buttons and close it.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

namespace qor::test {

template <class T>
class OpenWatch : public QObject {
 public:
  explicit OpenWatch(std::function<void(T&)> onOpen = {}) : onOpen(std::move(onOpen)) {
    qApp->installEventFilter(this);
  }
  ~OpenWatch() override { qApp->removeEventFilter(this); }
  OpenWatch(const OpenWatch&) = delete;
  OpenWatch& operator=(const OpenWatch&) = delete;

  std::function<void(T&)> onOpen;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    if (T* window = qobject_cast<T*>(watched)) {
      // Twice deferred: the window's own first-show work (fitting the page) runs first.
      QPointer<T> shown(window);
      QTimer::singleShot(0, this, [this, shown] {
        QTimer::singleShot(0, this, [this, shown] {
          if (shown && onOpen) onOpen(*shown);
        });
      });
    }
    return false;
  }
};

}  // namespace qor::test
