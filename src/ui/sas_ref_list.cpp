#include "ui/sas_ref_list.h"

REGISTER_TYPE(VexilSasRefList, Component, "VexilSasRefList") {
    type.Field("assets", &VexilSasRefList::assets);
}
