#include "Framework/FrameworkComponents.h"

#include "Engine/Types/RegisterTypes.h"
#include "Framework/Scripts/UtilsComponent/AutoInvokeWithDelay.h"

void RegisterFrameworkComponents() {
    using namespace Framework;
    RegisterTypes<AutoInvokeWithDelay>();
}
