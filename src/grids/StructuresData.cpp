#include "grids/StructuresData.h"

#include "platform/reset/ResetRegistry.h"

namespace vl::grids {

StructuresDataState structuresDataState;

namespace {
const vl::reset::Registration kReset("StructuresData", vl::reset::Stage::Values,
                                     [] { vl::reset::renew(structuresDataState); });

template <class T> VueDataMusique vueCode(T& r)
{
    VueDataMusique v;
    v.Code = &r.Code;
    v.Libelle = &r.Libelle;
    v.Changed = &r.Modifie;
    return v;
}

template <class T> VueDataMusique vueStrategie(T& r)
{
    VueDataMusique v = vueCode(r);
    v.NoStrategie = &r.NoStrategie;
    return v;
}
} // namespace

bool& DonneesMorceau::DuplicationImage() const
{
    return PbTDuplicationMorceau.Image;
}
bool& DonneesMorceau::DuplicationBlocNote() const
{
    return PbTDuplicationMorceau.BN;
}
bool& DonneesMorceau::DuplicationFichierSon() const
{
    return PbTDuplicationMorceau.Son;
}
bool& DonneesMorceau::DuplicationPodcast() const
{
    return PbTDuplicationMorceau.Podcast;
}
bool& DonneesArtiste::DuplicationImage() const
{
    return PbTDuplicationArtiste.Image;
}
bool& DonneesArtiste::DuplicationBlocNote() const
{
    return PbTDuplicationArtiste.BN;
}

VueDataMusique StructureDataMusique(int NoTableur)
{
    VueDataMusique v;
    switch (NoTableur) {
    case 0: {
        DonneesMorceau& r = StructureDataMorceau;
        v.Code = &r.SongId;
        v.Libelle = &r.Titre;
        v.Changed = &r.Modifie;
        v.DureesChanged = &r.DureesChanged;
        v.EnCoursDeSauvegarde = &r.EnCoursDeSauvegarde;
        v.Duplication = &r.Duplication;
        v.CodeOrigine = &r.CodeOrigine;
        break;
    }
    case 1:
        v = vueCode(StructureDataArtiste);
        v.EnCoursDeSauvegarde = &StructureDataArtiste.EnCoursDeSauvegarde;
        v.Duplication = &StructureDataArtiste.Duplication;
        v.CodeOrigine = &StructureDataArtiste.CodeOrigine;
        break;
    case 2:
        v = vueCode(StructureDataCategorie);
        v.EnCoursDeSauvegarde = &StructureDataCategorie.EnCoursDeSauvegarde;
        v.Duplication = &StructureDataCategorie.Duplication;
        v.CodeOrigine = &StructureDataCategorie.CodeOrigine;
        break;
    case 29:
        v = vueCode(StructureDataSujet);
        v.Duplication = &StructureDataSujet.Duplication;
        v.CodeOrigine = &StructureDataSujet.CodeOrigine;
        break;
    case 3:
        v = vueCode(StructureDataHorloge);
        v.Duplication = &StructureDataHorloge.Duplication;
        v.CodeOrigine = &StructureDataHorloge.CodeOrigine;
        break;
    case 5: v = vueCode(StructureDataExclusion); break;
    case 6: v = vueStrategie(StructureDataGroupe); break;
    case 7: v = vueStrategie(StructureDataSonorite); break;
    case 8: v = vueStrategie(StructureDataVoix); break;
    case 9: v = vueStrategie(StructureDataFrequence); break;
    case 10: v = vueStrategie(StructureDataClimat); break;
    case 11: v = vueStrategie(StructureDataNature); break;
    case 12: v = vueCode(StructureDataAlbum); break;
    case 13: v = vueCode(StructureDataLot); break;
    case 14: v = vueCode(StructureDataDebut); break;
    case 15: v = vueCode(StructureDataFin); break;
    case 16: v = vueCode(StructureDataAuteur); break;
    case 17: v = vueCode(StructureDataCompositeur); break;
    case 18: v = vueCode(StructureDataInterprete); break;
    case 19: v = vueCode(StructureDataLabel); break;
    case 20: v = vueCode(StructureDataDistributeur); break;
    case 21: {
        DonneesPodcastEmission& r = StructureDataPodcastEmission;
        v.Code = &r.Id;
        v.Libelle = &r.Libelle;
        v.Changed = &r.Modifie;
        v.Duplication = &r.Duplication;
        v.CodeOrigine = &r.CodeOrigine;
        v.SauvegardeDepuisMorceau = &r.SauvegardeDepuisMorceau;
        break;
    }
    case 22: v = vueCode(StructureDataBanque); break;
    case 23: v = vueCode(StructureDataSponsor); break;
    case 25: v = vueCode(StructureDataPromo); break;
    default: break;
    }
    return v;
}

VueDataMusique StructureDataMusiqueDetail(int NoTableur)
{
    VueDataMusique v;
    switch (NoTableur) {
    case 21: {
        DonneesDetailArticle& r = StructureDataDetailArticle;
        v.Code = &r.Id;
        v.Libelle = &r.Libelle;
        v.Changed = &r.Modifie;
        v.Duplication = &r.Duplication;
        v.SauvegardeDepuisMorceau = &r.SauvegardeDepuisMorceau;
        break;
    }
    case 23:
        v.Code = &StructureDataDetailSponsor.IdDetail;
        v.Libelle = &StructureDataDetailSponsor.LibelleMorceau;
        v.Changed = &StructureDataDetailSponsor.Modifie;
        break;
    case 25:
        v.Code = &StructureDataDetailPromo.SongId;
        v.Libelle = &StructureDataDetailPromo.LibelleMorceau;
        v.Changed = &StructureDataDetailPromo.Modifie;
        break;
    default: break;
    }
    return v;
}

} // namespace vl::grids
