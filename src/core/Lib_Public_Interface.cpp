#include "core/Lib_Public_Interface.h"

#include "core/Globals.h"
#include "core/Lib_Public_Chemin.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Systeme_Settings.h"
#include "platform/clock/Clock.h"
#include "platform/error/VbError.h"
#include "platform/interaction/Interaction.h"
#include "platform/paths/Paths.h"
#include "platform/reset/ResetRegistry.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Screen.h"

#include <QAbstractItemView>
#include <QComboBox>

#include <cmath>

namespace vl::core {

LibPublicInterfaceState libPublicInterfaceState;

namespace {
const vl::reset::Registration kReset("Lib_Public_Interface", vl::reset::Stage::Values,
                                     [] { vl::reset::renew(libPublicInterfaceState); });

QString identite(const char* procedure)
{
    return QStringLiteral("Lib_Public:") + QLatin1String(procedure);
}

int32_t cherche(const vl::ui::DataList& liste, const QString& texte, bool exact)
{
    for (int i = 0; i < liste.ListCount(); ++i) {
        const QString& item = liste.List(i);
        if (exact ? item.compare(texte, Qt::CaseInsensitive) == 0
                  : item.startsWith(texte, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

} // namespace

void SablierOn(vl::ui::Form& Fenetre)
{
    try {
        Fenetre.setCursor(Qt::WaitCursor);
        vl::clock::doEvents();
    } catch (const std::exception& e) {
        trapError(e, identite("SablierOn"));
    }
}

void SablierOff(vl::ui::Form& Fenetre)
{
    try {
        Fenetre.unsetCursor();
    } catch (const std::exception& e) {
        trapError(e, identite("SablierOff"));
    }
}

int32_t SelectItem(vl::ui::Control& Controle, const QString& Texte, bool Exact)
{
    try {
        auto* combo = dynamic_cast<vl::ui::ComboBox*>(&Controle);
        auto* liste = dynamic_cast<vl::ui::ListBox*>(&Controle);
        if (!combo && !liste)
            raiseVbError(vberr::InvalidProcedureCall);
        if (Texte.isEmpty())
            return combo ? combo->ListIndex() : liste->ListIndex();
        const int32_t index = cherche(combo ? combo->data() : liste->data(), Texte, Exact);
        if (index >= 0) {
            if (combo)
                combo->setListIndex(index);
            else
                liste->setListIndex(index);
        }
        return index;
    } catch (const std::exception& e) {
        trapError(e, identite("SelectItem"));
    }
    return -1;
}

int32_t LargeurListeDeroulante(int32_t LargeurPixels, int32_t CodeLargeur)
{
    const double w = LargeurPixels;
    double r = w;
    switch (CodeLargeur) {
    case 0:
        r = w + w / 2;
        break;
    case 1:
        r = w + w * 3 / 4;
        break;
    case 2:
        r = w * 2;
        break;
    case 3:
        r = w * 3;
        break;
    case 4:
        r = w * 4;
        break;
    default:
        break;
    }
    return static_cast<int32_t>(std::nearbyint(r));
}

void ExpandCombo(vl::ui::ComboBox& Combo, int32_t Mode, int32_t CodeLargeur, QWidget* Conteneur)
{
    Q_UNUSED(Conteneur); // Qt places the open list itself
    try {
        auto* combo = qobject_cast<QComboBox*>(Combo.widget());
        if (!combo)
            raiseVbError(vberr::ObjectVariableNotSet);
        const int32_t pixels = vl::ui::Screen::toPixelsX(Combo.Width());
        if (Mode != 1)
            combo->view()->setMinimumWidth(LargeurListeDeroulante(pixels, CodeLargeur));
        if (Mode != 0)
            combo->setMaxVisibleItems(30);
    } catch (const std::exception& e) {
        trapError(e, identite("ExpandCombo"));
    }
}

void trapSettingsPointer(const std::exception& e)
{
    trapError(e, identite("SettingsPointer"));
}

void AfficherBarreDeTache(bool Afficher)
{
    Q_UNUSED(Afficher);
}

void AfficherBureau(bool Afficher)
{
    Q_UNUSED(Afficher);
}

void TouchesEnfoncees(int16_t Shift)
{
    PbBCtrl = (Shift & 2) != 0;
    PbBAlt = (Shift & 4) != 0;
    PbBShift = (Shift & 1) != 0;
}

QString FolderSelect(vl::ui::Form* Proprietaire, const QString& CheminDepart, const QString& Titre)
{
    Q_UNUSED(Proprietaire); // the interaction service owns its dialogs
    QString resultat = QStringLiteral("*");
    try {
        EclateRepFicExt(CheminDepart);
        QString depart = PbRepFicExt.Rep;
        if (vbTrim(depart).isEmpty())
            depart = PbSDossierProgramme;
        if (depart.endsWith(u'\\'))
            depart.chop(1);
        const QString titre = Titre.isEmpty() ? QStringLiteral("Sélectionnez un dossier: ") : Titre;
        const QString choisi = vl::interaction::current().folder(titre, depart);
        if (!choisi.isEmpty()) {
            // The picker answers host folders; the program works on logical ones.
            const QString logique = choisi.startsWith(u'/') ? vl::paths::toLogical(choisi) : choisi;
            resultat = logique.isEmpty() ? QStringLiteral("*") : CheckRep(logique);
        }
        if (vbTrim(resultat) != QLatin1String("*") && !FolderFound(resultat))
            VerificationEtCreationRepertoire(resultat, true);
    } catch (const std::exception& e) {
        trapError(e, identite("FolderSelect"));
    }
    return resultat;
}

QString FormatsVideosAutorises(int16_t Mode)
{
    if (Mode == 1)
        return QStringLiteral(
            "Formats vidéo (*.avi;*.wma;*.mpg;*.mpeg;*.m4a;*.m4v;*.wmv;*.asx;*.asf;*.mp4;*.vob;*.flv;"
            "*.mov)|*.avi;*.wma;*.mpg;*.mpeg;*.m4a;*.m4v;*.wmv;*.asx;*.asf;*.mp4;*.vob;*.flv;*.mov|"
            "Tous les fichiers (*.*)|*.*");
    if (Mode == 0)
        return QStringLiteral(
            "Formats autorisés (*.mp4;*.m4a;*.m4v;*.mpg;*.mpa;*.avi;*.wma;*.wmv;*.asf;*.mov;"
            "|*.mp4;*.m4a;*.m4v;*.avi;*.wma;*.wmv;*.asf;*.mov;"
            "|MPEG-4 (*.mp4;*.m4a;*.m4v;*.mpg;*.mpa;*.avi)|*.mp4;*.m4a;*.m4v;*.avi"
            "|Windows Media Video 9 (*.wma;*.wmv;*.asf)|*.wma;*.wmv;*.asf"
            "|Quicktime (*.mov)|*.mov"
            "|Tous les fichiers (*.*)|*.*");
    return {};
}

QString FormatsSonsAutorises()
{
    const QString motifs =
        QStringLiteral("*.mp3;*.mp2;*.s48;*.wav;*.wave;*.ogg;*.aiff;*.wma;*.wmv;*.asx;*.asf;"
                       "*.m4a;*.mp4;*.flac;*.aac;*.ac3;*.wv;"
                       "*.au;*.aif;*.w64;*.voc;*.sf;*.paf;*.pvf;*.caf;*.svx ;"
                       "*.it;*.xm;*.s3m;*.mod;*.mtm;*.mo3;*.cda;*.aud;*.son");
    return QStringLiteral("Formats autorisés (") + motifs + QStringLiteral(")|") + motifs +
           QStringLiteral("|MP3 and MP2 (*.mp3;*.mp2;*.s48;*.aud;*.son)|*.mp3;*.mp2;*.s48;*.aud;*.son"
                          "|AAC and MP4 (*.aac;*.mp4)|*.aac;*.mp4"
                          "|WAV (*.wav)|*.wav;*.wave"
                          "|OGG Vorbis (*.ogg)|*.ogg"
                          "|AIFF (*.aiff)|*.aiff"
                          "|Windows Media (*.wma;*.wmv;*.asx;*.asf)|*.wma;*.wmv;*.asx;*.asf"
                          "|AC3 (*.ac3)|*.ac3"
                          "|ALAC (*.m4a)|*.m4a"
                          "|FLAC (*.flac)|*.flac"
                          "|WavPack (*.wv)|*.wv"
                          "|MOD (*.it;*.xm;*.s3m;*.mod;*.mtm;*.mo3)|*.it;*.xm;*.s3m;*.mod;*.mtm;*.mo3"
                          "|CD Audio (*.cda)|*.cda"
                          "|Tous les fichiers (*.*)|*.*");
}

} // namespace vl::core
