#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

// The older generation of the outside converter, driven through its automation objects
// instead of a command line: the converter object, its MP3 settings object and the
// converter's own registry key. No such component exists on this platform; the objects
// are reached through a factory that tests replace with a scripted converter.
namespace vl::sound {

// The converter object ("dMCScripting.Converter"). Calls may throw VbError with the
// automation's error numbers.
class ConvertisseurScript {
public:
    virtual ~ConvertisseurScript() = default;
    virtual void setVolumeNormalize(bool Valeur) = 0;
    virtual void setPreserveTags(bool Valeur) = 0;
    virtual void setDeleteSourceFiles(bool Valeur) = 0;
    virtual void setConvertToFolder(bool Valeur) = 0;
    virtual void setToFolder(const QString& Dossier) = 0;
    virtual void AddFromFile(QString& Fichier) = 0;
    // The name of the encoder of that index, empty past the last.
    virtual QString GetCompressions(int16_t& Index) = 0;
    virtual void GoConversion(QString& Encodeur, bool A, bool B, bool C, bool D) = 0;
    virtual bool WasConvError() = 0;
    // The error message of that index, empty past the last.
    virtual void GetConversionError(int16_t& Index, QString& Texte) = 0;
};

// The MP3 settings object ("dMCScripting.mp3Settings").
class Mp3SettingsScript {
public:
    virtual ~Mp3SettingsScript() = default;
    virtual void Set(int32_t& BitRate, int32_t& Frequence, int32_t& Canaux, int32_t& Extra) = 0;
};

// The component: its objects and the converter's registry key of the current user, which
// is opened for writing only when it exists (never created).
class ComposantConvertisseurScript {
public:
    virtual ~ComposantConvertisseurScript() = default;
    virtual std::unique_ptr<ConvertisseurScript> creerConvertisseur() = 0;
    virtual std::unique_ptr<Mp3SettingsScript> creerMp3Settings() = 0;
    virtual bool ouvrirCle() = 0;
    virtual void ecrireTexte(const QString& Nom, const QString& Valeur) = 0;
    virtual void ecrireNombre(const QString& Nom, int32_t Valeur) = 0;
};

// The component of the workstation; tests install their own.
std::function<std::unique_ptr<ComposantConvertisseurScript>()>& composantConvertisseurScript();

// Automation errors the back-end tells apart.
inline constexpr int32_t kRpcDeconnecte = -2147417848;     // RPC_E_DISCONNECTED
inline constexpr int32_t kModuleIntrouvable = -2147024770; // HRESULT of ERROR_MOD_NOT_FOUND

// Converts with the scripting converter: True when it reported no error. The target comes
// back as the file the converter writes (the target's folder, the source's name, the
// encoder's extension).
bool ConvertSonV09(const QString& Source, QString& Cible, const QString& Param1, const QString& Param2,
                   const QString& Param3, const QString& Param4, const QString& Param5);

} // namespace vl::sound
