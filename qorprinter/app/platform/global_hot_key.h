#pragma once
// A key combination that reaches the program from anywhere on the desktop. On X11 the key is
// grabbed on the root window, so the X server sends it to the program whichever window has the
// focus; where no such grab is possible (Wayland, the offscreen platform of the tests) the
// combination works as a shortcut in all of the program's own windows instead.

#include <QAbstractNativeEventFilter>
#include <QKeySequence>
#include <QObject>

#include <cstdint>
#include <vector>

class QShortcut;
class QWidget;

namespace qor::app {

class GlobalHotKey : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT

 public:
  enum class Scope {
    None,         // not registered, or another program holds the combination
    SystemWide,   // a key grab on the X11 root window
    Application,  // a shortcut of the program's windows
  };

  // `keys`: one key with its modifiers (Alt + Shift + F9). The shortcut fallback belongs to
  // `window`.
  GlobalHotKey(int id, QKeyCombination keys, QWidget* window);
  ~GlobalHotKey() override;

  // Registers the combination; returns how. Calling it again while registered changes nothing.
  Scope registerKey();
  void unregisterKey();
  Scope scope() const { return scope_; }
  int id() const { return id_; }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 signals:
  void activated(int id);

 private:
  bool grabOnX11();
  void ungrabOnX11();

  int id_;
  QKeyCombination keys_;
  QWidget* window_;
  Scope scope_ = Scope::None;
  QShortcut* shortcut_ = nullptr;
  std::uint8_t keycode_ = 0;     // the key's X11 code while grabbed
  std::uint16_t modifiers_ = 0;  // X11 modifier bits of the combination
};

// Whether an X11 key press event is the combination: the key's code with exactly the given
// modifiers, whatever the state of Caps Lock and Num Lock.
bool isX11HotKeyPress(const void* xcbEvent, std::uint8_t keycode, std::uint16_t modifiers);

}  // namespace qor::app
