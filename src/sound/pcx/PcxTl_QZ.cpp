#include "sound/pcx/PcxTl_QZ.h"

#include "platform/error/VbError.h"
#include "platform/reset/ResetRegistry.h"

namespace vl::sound {

namespace {

// A machine without the board has no tools library to bind to.
class BibliothequeAbsente final : public PcxToolsLibrary {
public:
    int16_t TOOLPipeStop(int32_t, int32_t) override { absente(); }
    int16_t TOOLReleasePipe(int32_t, int32_t) override { absente(); }
    int16_t TOOLUnregister() override { absente(); }
    int16_t TOOLStreamStop(int32_t, int32_t, int32_t) override { absente(); }
    int16_t TOOLStreamGetInfo(int32_t, int32_t, int32_t&) override { absente(); }
    int16_t TOOLGetLastError(int16_t, int16_t) override { absente(); }
    QString TOOLGetErrorString(int16_t, int16_t) override { absente(); }
    bool FreeLibrary(int32_t) override { return false; }

private:
    [[noreturn]] static void absente()
    {
        vl::raiseVbError(53, QStringLiteral("File not found: PcxTl_QZ.dll"));
    }
};

PcxToolsLibrary*& courante()
{
    static PcxToolsLibrary* b = nullptr;
    return b;
}

// A new run finds no tools library, as a workstation without a board.
const vl::reset::Registration kReset("PcxTl_QZ", vl::reset::Stage::Values, [] { courante() = nullptr; });

} // namespace

int16_t PcxToolsLibrary::TOOLStreamGetStatus(int32_t, int16_t, int32_t, int16_t&)
{
    vl::raiseVbError(53, QStringLiteral("File not found: PcxTl_QZ.dll"));
}

PcxToolsLibrary& pcxTools()
{
    static BibliothequeAbsente absente;
    return courante() ? *courante() : absente;
}

void setPcxTools(PcxToolsLibrary* Bibliotheque)
{
    courante() = Bibliotheque;
}

} // namespace vl::sound
