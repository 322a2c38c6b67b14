#include "core/Lib_Public_Son.h"

#include "core/Lib_Public_Erreur.h"
#include "core/forms/Frm_Main.h"
#include "platform/error/VbError.h"
#include "platform/ui/Menu.h"

namespace vl::core {

QString DefaultExtensionDepuis(const QString& SongId, const std::array<bool, 4>& TypeSonCoche)
{
    static const char* const kExtensions[] = {".s48", ".wav", ".wav", ".wav"};
    static const QStringList kNaturesSuivantLeMenu = {
        QStringLiteral("JIN"), QStringLiteral("LIN"), QStringLiteral("RUB"), QStringLiteral("INF"),
        QStringLiteral("EMI"), QStringLiteral("ANN"), QStringLiteral("CHR"), QStringLiteral("SPE")};
    const QString nature = SongId.left(3);
    const bool musique = nature >= QLatin1String("000") && nature <= QLatin1String("999");
    if (!musique && !kNaturesSuivantLeMenu.contains(nature))
        return QStringLiteral(".s48");
    for (int i = 0; i < 4; ++i)
        if (TypeSonCoche[static_cast<size_t>(i)])
            return QLatin1String(kExtensions[i]);
    return QStringLiteral(".s48");
}

QString DefaultExtension(const QString& SongId)
{
    std::array<bool, 4> coches{};
    try {
        auto& fenetre = vl::mainwindow::Frm_Main::instance();
        for (int i = 0; i < 4; ++i) {
            const vl::ui::Menu* item = fenetre.Mnu(QStringLiteral("MnuTypeSon(%1)").arg(i));
            coches[static_cast<size_t>(i)] = item && item->Checked();
        }
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("Lib_Public:DefaultExtension"));
    }
    return DefaultExtensionDepuis(SongId, coches);
}

float EnergieCoefCorrectionLevel(float Level)
{
    const auto facteur = static_cast<float>(double(Level) * 0.033 + 1.0);
    return facteur > 0 ? facteur : 0.01f;
}

} // namespace vl::core
