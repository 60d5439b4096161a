#include "gui/countryimages.h"

#include "data/countries.h"
#include "gui/imageart.h"

#include <cstring>

namespace gui {
namespace art {

// Written by qdl_flagrender at build time (gui/flagrender.cpp).
struct PrerenderedFlag {
    const char* isoCode;
    int ratio;
    const unsigned char* png;
    unsigned size;
};
extern const PrerenderedFlag kPrerenderedFlags[];
extern const unsigned kPrerenderedFlagCount;

} // namespace art

namespace {

// The flag rendered at build time, or a null image when it was not (other ratios, or the
// package was missing when the program was built).
QImage prerenderedFlag(const char* isoCode, qreal ratio)
{
    for (unsigned i = 0; i < art::kPrerenderedFlagCount; ++i) {
        const art::PrerenderedFlag& f = art::kPrerenderedFlags[i];
        if (f.ratio == ratio && std::strcmp(f.isoCode, isoCode) == 0) {
            QImage image = QImage::fromData(f.png, static_cast<int>(f.size), "PNG");
            image.setDevicePixelRatio(ratio);
            return image;
        }
    }
    return {};
}

} // namespace

QString CountryImages::defaultFlagDirectory()
{
    return QStringLiteral("/usr/share/iso-flags-svg/country-4x3");
}

CountryImages::CountryImages(qreal devicePixelRatio, const QString& flagDirectory)
    : m_ratio(devicePixelRatio > 0 ? devicePixelRatio : 1.0), m_flagDirectory(flagDirectory)
{
}

QPixmap CountryImages::draw(int index, qreal ratio) const
{
    if (const char* iso = art::isoCodeOf(index)) {
        const QString code = QString::fromLatin1(iso);
        QImage flag = m_flagDirectory == defaultFlagDirectory() ? prerenderedFlag(iso, ratio) : QImage();
        if (flag.isNull())
            flag = art::renderFlag(m_flagDirectory + u'/' + code + QStringLiteral(".svg"), ratio);
        if (flag.isNull())
            flag = art::paintImage(ratio, [&code](QPainter& p) { art::paintMissingFlag(p, code); });
        return QPixmap::fromImage(flag);
    }
    return QPixmap::fromImage(art::paintImage(ratio, [index](QPainter& p) {
        if (index == 0)
            art::paintUnknown(p);
        else
            art::paintOwnArt(p, index);
    }));
}

const QPixmap& CountryImages::image(int country) const
{
    return image(country, m_ratio);
}

const QPixmap& CountryImages::image(int country, qreal devicePixelRatio) const
{
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const int index = data::isValidCountry(country) ? country : 0;
    QPixmap& slot = m_images[ratio][static_cast<std::size_t>(index)];
    if (slot.isNull())
        slot = draw(index, ratio);
    return slot;
}

} // namespace gui
