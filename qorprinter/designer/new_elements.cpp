/*
 * Creates bands and objects for the designer with default sizes and with names unique across the
 * whole template. A name is the element's class name without the leading Tfrx and trailing View,
 * followed by the first free number. A new band spans the page between the margins and goes below
 * the lowest band on the page. New objects get fixed sizes, given in millimetres and converted to
 * pixels.
 */
#include "new_elements.h"

#include "units.h"

#include <algorithm>

namespace qor::designer {

using namespace qor::report;

namespace {

// Example: TfrxMemoView becomes Memo. A name without the prefix or suffix passes through
// unchanged.
QString stripClassName(QString className) {
  if (className.startsWith(QStringLiteral("Tfrx"))) className.remove(0, 4);
  if (className.endsWith(QStringLiteral("View"))) className.chop(4);
  return className;
}

// Names are compared without regard to case across every page, band and object, so Memo1 and memo1
// clash.
bool nameTaken(const ReportTemplate& report, const QString& name) {
  const auto same = [&](const QString& other) {
    return other.compare(name, Qt::CaseInsensitive) == 0;
  };
  for (const auto& page : report.pages) {
    if (same(page.name)) return true;
    for (const auto& band : page.bands) {
      if (same(band.name)) return true;
      for (const auto& object : band.objects)
        if (same(object->name)) return true;
    }
  }
  return false;
}

// Gap left between bands so that each band's caption stays readable on the design page.
constexpr double kBandGap = 20;
constexpr double kBandHeight = millimetresToPixels(6);
constexpr double kTextWidth = millimetresToPixels(25);
constexpr double kTextHeight = millimetresToPixels(5);
constexpr double kPictureSide = millimetresToPixels(20);

}  // namespace

QString baseName(BandKind kind) {
  return stripClassName(bandClassName(kind));
}

QString baseName(ObjectKind kind) {
  return stripClassName(objectClassName(kind));
}

QString uniqueName(const ReportTemplate& report, const QString& base) {
  // Tries base1, base2 and so on, and returns the first free name. Numbering restarts at 1 on each
  // call, so numbers freed by deletions are used again.
  for (int number = 1;; ++number) {
    const QString name = base + QString::number(number);
    if (!nameTaken(report, name)) return name;
  }
}

Band newBand(BandKind kind, const ReportTemplate& report, const ReportPage& page) {
  Band band(kind);
  band.name = uniqueName(report, baseName(kind));
  // The band's width in pixels is the paper width less both margins, all given in millimetres.
  band.width = millimetresToPixels(page.paperWidth - page.leftMargin - page.rightMargin);
  band.height = kBandHeight;
  double bottom = 0;
  // Finds the lowest band bottom on the page. For example, a band with top 20 and height 30 gives
  // 50, so the new band starts at 70.
  for (const auto& other : page.bands) bottom = std::max(bottom, other.top + other.height);
  // The first band also starts one gap down, which leaves room for its caption above it.
  band.top = page.bands.empty() ? kBandGap : bottom + kBandGap;
  return band;
}

std::unique_ptr<ReportObject> newObject(ObjectKind kind, const ReportTemplate& report,
                                        const ReportPage& page) {
  std::unique_ptr<ReportObject> object;
  switch (kind) {
    case ObjectKind::Memo:
    case ObjectKind::SysMemo: {
      auto memo = std::make_unique<MemoObject>(kind);
      // Text objects start with the page's font.
      memo->font = page.font;
      memo->width = kTextWidth;
      memo->height = kTextHeight;
      object = std::move(memo);
      break;
    }
    case ObjectKind::Line: {
      auto line = std::make_unique<LineObject>();
      line->width = kTextWidth;
      line->height = 0;  // a horizontal line
      object = std::move(line);
      break;
    }
    case ObjectKind::Shape:
      object = std::make_unique<ShapeObject>();
      object->width = object->height = kPictureSide;
      break;
    case ObjectKind::Picture:
      object = std::make_unique<PictureObject>();
      object->width = object->height = kPictureSide;
      break;
    case ObjectKind::Rich:
      object = std::make_unique<RichObject>();
      object->width = kTextWidth;
      object->height = kTextHeight;
      break;
    case ObjectKind::Barcode:
    case ObjectKind::Barcode2D:
      object = std::make_unique<BarcodeObject>(kind);
      object->width = object->height = kPictureSide;
      break;
    case ObjectKind::Gradient:
      object = std::make_unique<GradientObject>();
      object->width = object->height = kPictureSide;
      break;
    case ObjectKind::CheckBox: {
      auto box = std::make_unique<CheckBoxObject>();
      box->frame.sides = 15;
      object = std::move(box);
      object->width = object->height = kTextHeight;
      break;
    }
  }
  // The name is checked against the template as it stands, so a second object made before the
  // first is added would get the same name.
  object->name = uniqueName(report, baseName(kind));
  return object;
}

}  // namespace qor::designer
